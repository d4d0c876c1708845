#pragma once

#include <string_view>

namespace TavixStudios::Math::MathEvaluator {

/// Numbers, parentheses and the left-associative operators + - * / ^. A point or a comma is the decimal sign, and other
/// characters are passed over. A division by zero is logged and counts as -1. Throws when an operand is missing.
float EvaluateEquation(std::string_view equation);

}  // namespace TavixStudios::Math::MathEvaluator
