// The application object: its title, its main form, the message loop, and the error box that
// shows an exception which leaves an event handler. It is the host of the forms it creates.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "ui/Form.h"
#include "ui/FormHost.h"
#include "ui/Platform.h"

class TApplication : public TFormHost {
 public:
  explicit TApplication(TPlatform& platform) : platform_(platform) {}
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Runs the platform's initialisation hook; the program installs none of its own.
  void Initialize() { platform_.Initialize(); }
  // The caption of the error box.
  std::string Title;
  // Made again after every error that reaches the error box: the program's floating-point
  // setting, which the widget layer does not know itself.
  std::function<void()> RestoreFloatingPoint;

  TPlatform& Platform() const override { return platform_; }
  // Creates a form, sets `reference` to it before it reads its description, makes its native
  // window; the first form created is the main form, owned by the application. The main form,
  // not a hidden application window, has the taskbar button.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>(nullptr);
    reference = form.get();
    Create(*form);
    if (mainForm_ == nullptr) mainForm_ = std::move(form);
  }

  // Shows the main form and runs the message loop; gives the exit code.
  int Run();
  // Shows the error box for an exception that left a handler, with the mouse released and the
  // floating-point setting made again; the program goes on.
  void HandleException(const std::exception& error) override;
  // The program ends with its main form.
  void FormClosed(TForm& form) override;
  void Minimise() override;
  // Ends the message loop with exit code 0.
  void Terminate();

 private:
  void Create(TForm& form);

  TPlatform& platform_;
  std::unique_ptr<TForm> mainForm_;
};
