// SPDX-License-Identifier: MIT
// The toolkit's own exception: what Application->ShowException() shows with its message.
#pragma once

#include <exception>
#include <string>

namespace tk {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

}  // namespace tk
