#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Norvane {

// A value the deployment must supply (an ad id, a leaderboard id) is empty.
class MissingValueInConfigurationException : public std::runtime_error {
public:
    MissingValueInConfigurationException() : std::runtime_error("A configuration value is missing") {}
    explicit MissingValueInConfigurationException(const std::string& message) : std::runtime_error(message) {}
    MissingValueInConfigurationException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Norvane
