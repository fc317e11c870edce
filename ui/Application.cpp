// The application object and its error box.
#include "ui/Application.h"

#include "core/AsciiCase.h"
#include "core/DescriptionReader.h"
#include "core/Errors.h"
#include "ui/ErrorBoxText.h"

// CreateForm stores the form in mainForm_ only after this returns, so while the first form is
// being made the other methods here still find no main form.
void TApplication::Create(TForm& form) {
  form.SetHost(this);
  // A form's description is the program's resource named after its class, in capitals.
  std::string name = form.ClassName();
  for (char& c : name) c = AsciiUpperCase(c);
  const std::string_view description = platform_.Resource(name);
  if (description.empty()) throw EReadError("Resource " + name + " not found");
  ReadDescription(description, form, form.Classes());
  // The order matters to code run from here: the description has been read, but this function has
  // not yet made the native window.
  form.DoCreate();
  form.CreateNativeWindow(platform_);
}

int TApplication::Run() {
  if (mainForm_ != nullptr) mainForm_->Show();
  return platform_.Run();
}

void TApplication::HandleException(const std::exception& error) {
  if (mainForm_ != nullptr) mainForm_->ReleaseMouseCapture();
  // The hook is optional, and calling an empty std::function would throw std::bad_function_call in
  // the middle of handling the first error.
  if (RestoreFloatingPoint) RestoreFloatingPoint();
  platform_.ShowErrorBox(Title, ErrorBoxText(error.what()));
}

void TApplication::FormClosed(TForm& form) {
  // Compared by address, so closing a secondary form leaves the message loop running.
  if (&form == mainForm_.get()) Terminate();
}

void TApplication::Minimise() {
  if (mainForm_ != nullptr && mainForm_->NativeWindow() != nullptr)
    mainForm_->NativeWindow()->Minimise();
}

void TApplication::Terminate() { platform_.Quit(0); }
