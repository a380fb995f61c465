#pragma once

// Writers of records in the formats of earlier releases, built from their layout tables
// offset by offset (not from the converter's code): "DEBTS.DAT" records of 5716 bytes with
// 99-byte debts, and "DEBTS3.DAT" records of 13360 bytes.

#include <cstdint>
#include <cstring>
#include <string>

namespace old_data_testing {

class OldRecordBytes {
  public:
    explicit OldRecordBytes(std::size_t size, char fill = '\0') : bytes_(size, fill) {}

    OldRecordBytes& byte(std::size_t at, std::uint8_t v) { return put(at, v); }
    OldRecordBytes& word(std::size_t at, std::uint16_t v) { return put(at, v); }
    OldRecordBytes& int32(std::size_t at, std::int32_t v) { return put(at, v); }
    OldRecordBytes& number(std::size_t at, double v) { return put(at, v); }
    // A text[capacity]: a length byte, the characters, the rest left as it is.
    OldRecordBytes& text(std::size_t at, const std::string& t) {
        bytes_[at] = static_cast<char>(t.size());
        std::memcpy(bytes_.data() + at + 1, t.data(), t.size());
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    template <class T>
    OldRecordBytes& put(std::size_t at, T v) {
        std::memcpy(bytes_.data() + at, &v, sizeof v);
        return *this;
    }
    std::string bytes_;
};

// DEBTS.DAT: debt k (1-based) starts at 152 + 99*k.
constexpr std::size_t kOldestSize = 5716;
constexpr std::size_t oldestDebt(int k) {
    return 152 + 99 * static_cast<std::size_t>(k);
}

// DEBTS3.DAT: debt k (1-based) starts at 253 + 151*(k-1).
constexpr std::size_t kDebts3Size = 13360;
constexpr std::size_t debts3Debt(int k) {
    return 253 + 151 * static_cast<std::size_t>(k - 1);
}

// An oldest-format record named `name` with the named debts in slots 1, 2, ...
inline std::string oldestRecord(const std::string& name, std::initializer_list<const char*> debts) {
    OldRecordBytes r(kOldestSize, '\x5a');  // filler: bytes that are not read must not matter
    r.text(0, "2.1").text(188, name);
    int k = 1;
    for (const char* debt : debts)
        r.text(oldestDebt(k++), debt);
    for (; k <= 50; ++k)
        r.byte(oldestDebt(k), 0);
    return r.bytes();
}

// A 3.x record named `name` of version `version` with `debtCount` debts "Old n", its
// choices in their ranges as a release of that format wrote them.
inline std::string debts3Record(const std::string& name, const std::string& version = "3.5",
                                int debtCount = 1) {
    OldRecordBytes r(kDebts3Size);
    r.text(0, version).text(188, name).word(251, static_cast<std::uint16_t>(debtCount));
    r.word(88, 1).word(90, 6).word(92, 2003).word(94, 1).word(105, 1).word(107, 60);
    r.number(109, 100).number(117, 8).word(125, 1).word(249, 1).number(7803, 24);
    r.word(13128, 1).word(13130, 1).word(13132, 7).word(13137, 5);
    for (int k = 1; k <= 50; ++k)
        r.word(debts3Debt(k) + 95, 1).word(debts3Debt(k) + 97, 1).word(debts3Debt(k) + 99, 1);
    for (int k = 1; k <= debtCount; ++k) {
        r.text(debts3Debt(k), "Old " + std::to_string(k));
        r.number(debts3Debt(k) + 22, 25)
            .number(debts3Debt(k) + 31, 50)
            .number(debts3Debt(k) + 39, 1000);
        r.number(debts3Debt(k) + 47, 12).word(debts3Debt(k) + 95, static_cast<std::uint16_t>(k));
    }
    return r.bytes();
}

}  // namespace old_data_testing
