#pragma once

#include "base/ErrorCode.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace brindlecast
{

// Why an operation failed: what kind of failure, and the text for the user, which names the
// file and what failed (the code's own text when there is nothing to add).
struct Error {
    Error(ErrorCode failure)
        : code(failure)
        , detail(ErrorText(failure))
    {
    }
    Error(ErrorCode failure, std::string text)
        : code(failure)
        , detail(std::move(text))
    {
    }

    ErrorCode code;
    std::string detail;
};

// The outcome of an operation of the core: its value, or the error that stopped it.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value)
        : state_(std::move(value))
    {
    }
    Result(Error error)
        : state_(std::move(error))
    {
    }

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }

    // Only when !ok().
    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

// The outcome of an operation that yields nothing but success or an error.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error)
        : error_(std::move(error))
    {
    }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    // Only when !ok().
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

} // namespace brindlecast
