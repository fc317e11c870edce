// What a form needs of the program that shows it, so that a form is tied to no one program: where
// an error leaving one of its handlers goes, what its closing ends, minimising, and the platform.
#pragma once

#include <exception>

#include "ui/Platform.h"

class TForm;

class TFormHost {
 public:
  virtual ~TFormHost() = default;
  // Shows an error that left one of the form's handlers; the program goes on.
  virtual void HandleException(const std::exception& error) = 0;
  // The form has closed its window: the program ends with its main form.
  virtual void FormClosed(TForm& form) = 0;
  // Minimises the program, to its main form's taskbar button.
  virtual void Minimise() = 0;
  virtual TPlatform& Platform() const = 0;
};
