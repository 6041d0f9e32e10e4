#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>

namespace zev::test {

// What `action` threw as an Error, read with `read` (for instance
// &ArchiveError::cause); nothing when it threw nothing.
template <class Error, class Read>
auto ThrownError(const std::function<void()>& action, Read read)
    -> std::optional<std::decay_t<std::invoke_result_t<Read, const Error&>>>
{
    try {
        action();
    } catch (const Error& error) {
        return std::invoke(read, error);
    }
    return std::nullopt;
}

// The same for an action that must fail: throwing nothing fails the test.
template <class Error, class Read>
auto CaughtError(const std::function<void()>& action, Read read)
{
    auto caught = ThrownError<Error>(action, read);
    if (!caught)
        ADD_FAILURE() << "no error was thrown";
    return caught;
}

} // namespace zev::test
