/*
 * Computes a written formula in two passes. The first reorders the text into postfix tokens,
 * holding operators on a stack until their right operand is out; the second runs through the
 * tokens with a stack of values. Parentheses and precedence matter only in the first pass, so the
 * second needs no lookahead.
 */
#include "core/geometry/MathEvaluator.h"

#include <cmath>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace TavixStudios::Math::MathEvaluator {
namespace {

/// 0 for what is no operator.
int Precedence(char symbol) {
    if (symbol == '^') return 3;
    if (symbol == '*' || symbol == '/') return 2;
    return symbol == '+' || symbol == '-' ? 1 : 0;
}

std::vector<std::string> ConvertInfixToPostfix(std::string_view infix) {
    std::vector<std::string> output;
    std::string number;
    std::string stack;
    // An opening parenthesis has precedence 0, so popping stops there and leaves the operators
    // outside it alone.
    const auto popDownTo = [&](int precedence) {
        for (; !stack.empty() && Precedence(stack.back()) >= precedence; stack.pop_back())
            output.emplace_back(1, stack.back());
    };

    char previous = ' ';
    for (const char symbol : infix) {
        if (symbol == ' ') continue;
        // A minus is a sign unless a number or a closing parenthesis precedes it: "2*-3" becomes
        // 2, -3, *, while "5-3" becomes 5, 3, -.
        const bool isSign = symbol == '-' && number.empty() && previous != ')';
        previous = symbol;
        if (isSign || (symbol >= '0' && symbol <= '9') || symbol == '.' || symbol == ',') {
            number += symbol == ',' ? '.' : symbol;
            continue;
        }

        if (!number.empty()) output.push_back(std::exchange(number, ""));
        if (symbol == '(') {
            stack += symbol;
        } else if (symbol == ')') {
            popDownTo(1);
            if (!stack.empty()) stack.pop_back();
        } else if (Precedence(symbol) > 0) {
            // Equal precedence is popped too, which groups from the left: "8-3-2" becomes 8 3 - 2
            // - and gives 3.
            popDownTo(Precedence(symbol));
            stack += symbol;
        }
    }
    if (!number.empty()) output.push_back(number);
    // Parentheses left open would stop the final popping and lose the operators below them.
    std::erase(stack, '(');
    popDownTo(1);
    return output;
}

float ApplyOperator(float left, float right, char symbol) {
    if (symbol == '^') return std::pow(left, right);
    if (symbol == '*') return left * right;
    if (symbol == '+') return left + right;
    if (symbol == '-') return left - right;
    if (right != 0.0f) return left / right;
    Engine::Log::Error("Divide by Zero!!! Common!");
    return -1.0f;
}

float Pop(std::vector<float>& values) {
    if (values.empty()) throw Engine::InvalidOperation("The equation lacks an operand.");
    const float top = values.back();
    values.pop_back();
    return top;
}

}  // namespace

float EvaluateEquation(std::string_view equation) {
    std::vector<float> values;
    for (const std::string& token : ConvertInfixToPostfix(equation)) {
        if (token.size() == 1 && Precedence(token[0]) > 0) {
            // The right operand was pushed last, so it comes off first.
            const float right = Pop(values);
            const float left = Pop(values);
            values.push_back(ApplyOperator(left, right, token[0]));
        } else if (const std::optional<float> number = Engine::TryParse<float>(token)) {
            values.push_back(*number);
        } else {
            Engine::Log::Error("Equation invalid: {} is not a float!", token);
        }
    }
    // An equation without tokens throws here as well.
    return Pop(values);
}

}  // namespace TavixStudios::Math::MathEvaluator
