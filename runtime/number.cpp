#include "runtime/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace runtime {
namespace {

std::wstring_view Trim(std::wstring_view text) {
  constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

// Of a number out of range: whether it is too close to zero, rather than too large.
bool IsTiny(const std::string& number) {
  const std::size_t e = number.find_first_of("eE");
  const long long exponent = e == number.npos ? 0 : std::strtoll(&number[e + 1], nullptr, 10);
  const std::size_t point = std::min({number.find('.'), e, number.size()});
  const std::size_t first_digit = number.find_first_of("123456789");
  return exponent < static_cast<long long>(first_digit) - static_cast<long long>(point);
}

std::optional<double> Parse(std::wstring_view text) {
  // from_chars would also read "inf" and "nan", but no plus sign and no comma.
  if (text.find_first_not_of(L"0123456789+-.,eE") != text.npos) return {};
  if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
  std::string plain;
  for (const wchar_t character : text) {
    plain += character == L',' ? '.' : static_cast<char>(character);
  }

  double value = 0;
  const char* end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value);
  if (stop != end || error == std::errc::invalid_argument) return {};
  if (error == std::errc::result_out_of_range) return IsTiny(plain) ? 0 : HUGE_VAL;
  return value;
}

}  // namespace

Number::Number(const Setting& setting) : setting_(setting) {
  const std::optional<double> parsed = Parse(Trim(setting.value));
  if (!parsed) {
    const std::wstring reason = setting.value.empty()
                                    ? L"El ajuste falta, está vacío o no termina en punto y coma."
                                    : L"No es un número.";
    Refuse(reason + L"\nDebe tener esta forma: " + std::wstring(setting.key) + L"=número;");
  }
  value_ = Finite(*parsed);
}

Number Number::operator*(double factor) const {
  Number product = *this;
  product.value_ = Finite(value_ * factor);
  return product;
}

float Number::ToFloat() const { return Finite(static_cast<float>(value_)); }

void Number::Refuse(const std::wstring& reason) const {
  throw Error::Failed(L"usar el valor " + setting_.Describe(), reason);
}

template <typename Float>
Float Number::Finite(Float result) const {
  if (!std::isfinite(result)) Refuse(L"El número es demasiado grande.");
  return result;
}

}  // namespace runtime
