#pragma once

#include <string>

#include "runtime/setting.h"

namespace runtime {

// A finite number that remembers its setting, which every error on its way then names.
class Number {
 public:
  // Reads an optional sign, digits with at most one "." or ",", and an optional exponent, with any
  // white space around them. Raises on everything else, the same in every locale.
  explicit Number(const Setting& setting);

  double Value() const { return value_; }

  // Both raise on overflow.
  Number operator*(double factor) const;
  float ToFloat() const;

  [[noreturn]] void Refuse(const std::wstring& reason) const;

 private:
  template <typename Float>
  Float Finite(Float result) const;

  Setting setting_;
  double value_ = 0;
};

}  // namespace runtime
