#pragma once

#include <stdexcept>
#include <string>

namespace xingya::sheet {

// Every failing workbook operation throws this; what() is a message fit for the status line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A merge over an existing merge. Writers catch this one and go on, as they do with the
// spreadsheet application's refusal.
class MergeRefused : public Error {
 public:
  using Error::Error;
};

}  // namespace xingya::sheet
