#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The base of everything that the engine and the game throw.
class Exception : public std::runtime_error {
public:
    explicit Exception(std::string_view message = "An error occurred.") : std::runtime_error(std::string(message)) {}

    std::string Message() const { return what(); }
};

/// An argument that the callee cannot work with. The message ends with the parameter's name when there is one.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string_view message, std::string_view paramName = {});

    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

class ArgumentNull : public ArgumentException {
public:
    explicit ArgumentNull(std::string_view paramName, std::string_view message = "Value cannot be null.")
        : ArgumentException(message, paramName) {}
};

class ArgumentOutOfRange : public ArgumentException {
public:
    explicit ArgumentOutOfRange(std::string_view paramName,
                                std::string_view message = "The argument was out of the range of valid values.")
        : ArgumentException(message, paramName) {}
};

/// Declares a kind of exception that adds nothing to its base but its type and a default message.
#define ENGINE_EXCEPTION(Name, Base, defaultMessage)                                \
    class Name : public Base {                                                      \
    public:                                                                         \
        explicit Name(std::string_view message = defaultMessage) : Base(message) {} \
    }

ENGINE_EXCEPTION(NullReference, Exception, "The object is missing or has been destroyed.");
ENGINE_EXCEPTION(InvalidCast, Exception, "The value is not of the requested type.");
ENGINE_EXCEPTION(FormatException, Exception, "The text was not in a correct format.");
ENGINE_EXCEPTION(Overflow, Exception, "The value was too large or too small for its type.");
ENGINE_EXCEPTION(DivideByZero, Exception, "Attempted to divide by zero.");
ENGINE_EXCEPTION(IndexOutOfRange, Exception, "The index was outside the bounds of the list.");
ENGINE_EXCEPTION(InvalidOperation, Exception, "The operation is not valid in the object's current state.");
ENGINE_EXCEPTION(ObjectDisposed, InvalidOperation, "The object has been disposed.");
ENGINE_EXCEPTION(KeyNotFound, Exception, "The given key was not present.");
ENGINE_EXCEPTION(NotSupported, Exception, "The operation is not supported.");
ENGINE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.");
ENGINE_EXCEPTION(CryptographicException, Exception, "A cryptographic operation failed.");
ENGINE_EXCEPTION(UnauthorizedAccess, Exception, "Access is denied.");
ENGINE_EXCEPTION(IOException, Exception, "An input or output error occurred.");
ENGINE_EXCEPTION(FileNotFound, IOException, "The file was not found.");
ENGINE_EXCEPTION(DirectoryNotFound, IOException, "The folder was not found.");
ENGINE_EXCEPTION(EndOfStream, IOException, "Attempted to read past the end of the data.");

}  // namespace Engine
