#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What is wrong in a style is thrown as std::invalid_argument: the caller knows the file and line.
namespace Bake {

struct Declaration {
    std::string property;
    std::string value;
};
using Declarations = std::vector<Declaration>;

/// Reads "fill: red; --body: #14b8a6".
Declarations ParseDeclarations(std::string_view text);

/// The rules of a file's <style> elements. Only `:root` and `.class` selectors exist.
struct StyleSheet {
    Declarations root;
    std::map<std::string, Declarations> classes;

    void Add(std::string css);
};

/// The variables in force at one place of a drawing.
class Variables {
public:
    /// `fallback` answers for the names that are not set here, and must outlive this.
    explicit Variables(const Variables* fallback = nullptr) : m_Fallback(fallback) {}

    /// Sets the variables among `declarations`. A colour that is set anew loses the tones inherited for it.
    void Declare(const Declarations& declarations);
    /// The same, but only for names that have no value here yet.
    void DeclareDefaults(const Declarations& declarations);

    /// Replaces every var(--name) and var(--name, fallback) in `text`.
    std::string Substitute(std::string_view text) const;

private:
    std::optional<std::string> Find(const std::string& name) const;

    const Variables* m_Fallback;
    std::map<std::string, std::string> m_Values;
};

}  // namespace Bake
