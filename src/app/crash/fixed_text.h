#pragma once

// A text of fixed capacity that never allocates, for the crash log lines that may be
// written from a signal handler. What does not fit is cut off.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace app {

template <std::size_t Capacity>
class FixedText {
  public:
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    const char* data() const { return data_; }
    std::string_view view() const { return {data_, size_}; }
    // The text with a terminating zero (cut by one character when full).
    const char* c_str() {
        data_[size_ < Capacity ? size_ : Capacity - 1] = '\0';
        return data_;
    }

    FixedText& append(std::string_view text) {
        for (char c : text) {
            if (size_ + 1 >= Capacity)
                break;
            data_[size_++] = c;
        }
        return *this;
    }
    FixedText& append(char c) { return append(std::string_view(&c, 1)); }

    // Decimal digits, at least `minDigits` of them.
    FixedText& appendDecimal(std::uint64_t value, int minDigits = 1) {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 && n < 24);
        while (n < minDigits && n < 24)
            digits[n++] = '0';
        while (n > 0)
            append(digits[--n]);
        return *this;
    }

    // Upper-case hexadecimal digits, exactly `digits` of them (the low ones).
    FixedText& appendHex(std::uint64_t value, int digits) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            append(kHex[(value >> shift) & 0xF]);
        return *this;
    }

    // Upper-case hexadecimal digits without leading zeros.
    FixedText& appendHex(std::uint64_t value) {
        int digits = 1;
        while (digits < 16 && (value >> (digits * 4)) != 0)
            ++digits;
        return appendHex(value, digits);
    }

    // "0x" and the 16 hexadecimal digits of a 64-bit address.
    FixedText& appendAddress(std::uintptr_t address) {
        return append("0x").appendHex(static_cast<std::uint64_t>(address), 16);
    }

  private:
    char data_[Capacity] = {};
    std::size_t size_ = 0;
};

}  // namespace app
