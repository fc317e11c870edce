// An event of a component: a handler bound by name to a method of the form that owns it.
#pragma once

#include <functional>
#include <string>
#include <utility>

class TPersistent;

template <typename Signature>
class TEvent;

template <typename... Args>
class TEvent<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  void Bind(std::string handlerName, Handler handler) {
    handlerName_ = std::move(handlerName);
    handler_ = std::move(handler);
  }
  void Clear() { Bind("", nullptr); }
  bool Assigned() const { return static_cast<bool>(handler_); }
  // The name of the form's method that handles the event; empty when none does.
  const std::string& HandlerName() const { return handlerName_; }

  // Raises the event: calls the handler when one is assigned.
  void operator()(Args... args) const {
    if (handler_) handler_(args...);
  }

 private:
  std::string handlerName_;
  Handler handler_;
};

// The plain event: the object that raises it, the sender.
using TNotifyEvent = TEvent<void(TPersistent* sender)>;
