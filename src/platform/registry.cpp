/*
 * Keeps registry-like keys and values in text files in the registry export format, one file (hive)
 * per root. RegistryHive parses and writes that text, holding keys as a flat list of backslash
 * paths below the root. Registry maps each root to a file under the XDG configuration folders,
 * loads it, keeps a side copy of an unreadable file, and stores it atomically. RegistryKey opens
 * one key path on its own loaded copy of the hive and marks that copy dirty on writes; closing
 * stores the whole hive. createKey and deleteKey load and store on their own.
 */
#include "platform/registry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_access.h"
#include "platform/regular_file.h"
#include "platform/safe_file_write.h"
#include "platform/settings_text.h"
#include "platform/text_compare.h"

namespace platform {
namespace {

// toText always writes this header, and reading also accepts "REGEDIT4".
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

// Backslash, double quote, LF and CR are escaped: the text C:\a"b becomes "C:\\a\"b".
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// Reads a quoted text starting at text[pos] == '"'; advances pos past the closing quote.
std::optional<std::string> unquote(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return out;
        }
        if (c == '\\' && i + 1 < text.size()) {
            const char n = text[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// Each byte is two lowercase digits, separated by commas: {1, 255} becomes "01,ff", and no bytes
// give "".
std::string hexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        if (i > 0)
            out += ',';
        out += buf;
    }
    return out;
}

// Pieces are trimmed and empty ones are skipped, so "01, ff," gives two bytes. A piece longer than
// two characters, or not fully read as hex, rejects the whole list.
std::optional<std::vector<std::uint8_t>> parseHexBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    auto flush = [&]() -> bool {
        const std::string d = trimBlanks(digits);
        digits.clear();
        if (d.empty())
            return true;
        if (d.size() > 2)
            return false;
        char* end = nullptr;
        const long v = std::strtol(d.c_str(), &end, 16);
        if (*end != '\0')
            return false;
        bytes.push_back(static_cast<std::uint8_t>(v));
        return true;
    };
    for (char c : text) {
        if (c == ',') {
            if (!flush())
                return std::nullopt;
        } else {
            digits += c;
        }
    }
    if (!flush())
        return std::nullopt;
    return bytes;
}

// The caller passes a trimmed, non-empty line. '@' names the default value, which gets an empty
// name.
std::optional<RegValue> parseValueLine(std::string_view line) {
    RegValue v;
    std::size_t pos = 0;
    if (line.front() == '@') {
        pos = 1;
    } else {
        auto name = unquote(line, pos);
        if (!name)
            return std::nullopt;
        v.name = *name;
    }
    // '=' must follow the name directly, so "\"a\" = 1" is rejected.
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    const std::string_view data = line.substr(pos + 1);
    // Anything after the closing quote of a string value is ignored.
    if (data.starts_with("\"")) {
        std::size_t p = 0;
        auto text = unquote(data, p);
        if (!text)
            return std::nullopt;
        v.type = RegType::String;
        v.text = *text;
        return v;
    }
    // The type prefixes match in any case, "DWORD:" as well as "dword:".
    const std::string lower = asciiLower(data);
    if (lower.starts_with("dword:")) {
        // At most eight hex digits, so the number fits in 32 bits: "dword:0000002a" gives 42.
        const std::string digits = trimBlanks(data.substr(6));
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        char* end = nullptr;
        const unsigned long n = std::strtoul(digits.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        v.type = RegType::DWord;
        v.dword = static_cast<std::uint32_t>(n);
        return v;
    }
    if (lower.starts_with("hex:")) {
        auto bytes = parseHexBytes(data.substr(4));
        if (!bytes)
            return std::nullopt;
        v.type = RegType::Binary;
        v.bytes = std::move(*bytes);
        return v;
    }
    // "hex(3):01" gives the same Binary type as "hex:01". Any other number, for example
    // "hex(7):...", becomes Other and keeps that number in rawType.
    if (lower.starts_with("hex(")) {
        const std::size_t close = data.find("):");
        if (close == std::string_view::npos)
            return std::nullopt;
        char* end = nullptr;
        const std::string typeText(data.substr(4, close - 4));
        const long type = std::strtol(typeText.c_str(), &end, 16);
        // The empty check is needed because strtol reads "" as 0 and leaves end at the terminator.
        if (*end != '\0' || typeText.empty())
            return std::nullopt;
        auto bytes = parseHexBytes(data.substr(close + 2));
        if (!bytes)
            return std::nullopt;
        if (type == 3) {
            v.type = RegType::Binary;
        } else {
            v.type = RegType::Other;
            v.rawType = static_cast<int>(type);
        }
        v.bytes = std::move(*bytes);
        return v;
    }
    return std::nullopt;
}

// An empty name is written as "@", so a value named "" reads back as the default value.
std::string valueLine(const RegValue& v) {
    std::string out = v.name.empty() ? std::string("@") : quote(v.name);
    out += '=';
    char buf[16];
    switch (v.type) {
        case RegType::String:
            out += quote(v.text);
            break;
        case RegType::DWord:
            // Eight lowercase digits: 42 is written as "dword:0000002a".
            std::snprintf(buf, sizeof buf, "%08x", v.dword);
            out += "dword:";
            out += buf;
            break;
        // Binary is always written as "hex:", so a value read from "hex(3):" comes back in that
        // form.
        case RegType::Binary:
            out += "hex:" + hexBytes(v.bytes);
            break;
        case RegType::Other:
            std::snprintf(buf, sizeof buf, "hex(%x):", static_cast<unsigned>(v.rawType));
            out += buf + hexBytes(v.bytes);
            break;
    }
    return out;
}

// Names match in any case, and the first match is returned.
RegValue* findValue(RegistryHive::Key& key, std::string_view name) {
    for (RegValue& v : key.values) {
        if (equalsIgnoreCase(v.name, name))
            return &v;
    }
    return nullptr;
}

// A hive starts with the export header (after blank lines); an empty file is an empty hive.
bool hasHiveHeader(std::string_view text) {
    // Only the first non-blank line decides, after trailing carriage returns and blanks are
    // removed. Text with only blank lines counts as a hive.
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view raw = text.substr(pos, end - pos);
        while (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        const std::string line = trimBlanks(raw);
        if (!line.empty())
            return line == kHeader || line == "REGEDIT4";
        pos = end + 1;
    }
    return true;
}

// Takes the first entry of XDG_CONFIG_DIRS: "/usr/local/etc/xdg:/etc/xdg" gives
// "/usr/local/etc/xdg". An unset variable, or one starting with ':', gives "/etc/xdg".
std::string configDirsFirst() {
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string first = dirs ? std::string(dirs) : std::string();
    first = first.substr(0, first.find(':'));
    if (first.empty())
        first = "/etc/xdg";
    return first;
}

// A set, non-empty XDG_CONFIG_HOME wins. Otherwise "$HOME/.config" is used, and "/.config" when
// HOME is unset.
std::string configHome() {
    const char* v = std::getenv("XDG_CONFIG_HOME");
    if (v && *v)
        return v;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

}  // namespace

// Every root other than CurrentUser is named as the local machine.
const char* rootName(RegRoot root) {
    return root == RegRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

// ---- RegistryHive ----

std::string RegistryHive::normalisePath(std::string_view path) {
    // Leading and repeated backslashes are dropped and trailing ones removed, while case is kept:
    // "\\A\\\\B\\" becomes "A\\B".
    std::string out;
    for (char c : path) {
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == '\\')
        out.pop_back();
    return out;
}

// Only sections under this root's name are read. The root's own section becomes the key "", and
// lines under other roots are skipped because current stays null.
RegistryHive RegistryHive::parse(std::string_view text, RegRoot root) {
    RegistryHive hive;
    const std::string prefix = std::string(rootName(root));
    Key* current = nullptr;
    std::istringstream in{std::string(text)};
    std::string raw;
    std::string line;
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // A line ending in a backslash continues on the next one (long hex values).
        if (!line.empty())
            raw = trimBlanks(raw);
        line += raw;
        // Joining happens only on lines containing "=hex", so a string value that ends in a
        // backslash is not joined to the next line.
        if (!line.empty() && line.back() == '\\' && line.find("=hex") != std::string::npos) {
            line.pop_back();
            continue;
        }
        const std::string l = trimBlanks(line);
        line.clear();
        if (l.empty() || l.front() == ';' || l == kHeader || l == "REGEDIT4")
            continue;
        if (l.front() == '[') {
            current = nullptr;
            // Sections starting with "[-" are skipped, as are headers without a closing bracket.
            // In both cases the lines that follow are ignored until the next header.
            if (l.size() < 2 || l.back() != ']' || l[1] == '-')
                continue;
            const std::string full = l.substr(1, l.size() - 2);
            // Beyond an exact match, the name must continue with a backslash, so
            // "HKEY_CURRENT_USERX\\A" is not taken for this root.
            if (equalsIgnoreCase(full, prefix)) {
                current = &hive.create("");
            } else if (full.size() > prefix.size() && full[prefix.size()] == '\\' &&
                       equalsIgnoreCase(full.substr(0, prefix.size()), prefix)) {
                // create returns an existing key, so repeated sections merge into one key.
                current = &hive.create(full.substr(prefix.size() + 1));
            }
            continue;
        }
        if (!current)
            continue;
        // Value lines that do not parse are dropped. A repeated name replaces the earlier value,
        // so the last one wins.
        if (auto v = parseValueLine(l)) {
            if (RegValue* old = findValue(*current, v->name)) {
                *old = std::move(*v);
            } else {
                current->values.push_back(std::move(*v));
            }
        }
    }
    return hive;
}

// Keys come in stored order, each after a blank line. The key "" is written as the bare root name.
std::string RegistryHive::toText(RegRoot root) const {
    std::string out = std::string(kHeader) + "\n";
    for (const Key& k : keys_) {
        out += "\n[";
        out += rootName(root);
        if (!k.path.empty())
            out += "\\" + k.path;
        out += "]\n";
        for (const RegValue& v : k.values)
            out += valueLine(v) + "\n";
    }
    return out;
}

// Paths stored by create are already normalised, so only the query needs normalising.
RegistryHive::Key* RegistryHive::find(std::string_view path) {
    const std::string p = normalisePath(path);
    for (Key& k : keys_) {
        if (equalsIgnoreCase(k.path, p))
            return &k;
    }
    return nullptr;
}

const RegistryHive::Key* RegistryHive::find(std::string_view path) const {
    // The non-const overload does not change the hive, so casting away const only reuses its
    // search.
    return const_cast<RegistryHive*>(this)->find(path);
}

bool RegistryHive::exists(std::string_view path) const {
    // Ancestors of stored keys also exist: with only "A\\B\\C" stored, "a" and "A\\B" are found,
    // but "A\\Bx" is not. The root, the empty path, always exists.
    const std::string p = normalisePath(path);
    if (p.empty())
        return true;
    for (const Key& k : keys_) {
        if (equalsIgnoreCase(k.path, p))
            return true;
        if (k.path.size() > p.size() && k.path[p.size()] == '\\' &&
            equalsIgnoreCase(std::string_view(k.path).substr(0, p.size()), p)) {
            return true;
        }
    }
    return false;
}

// A new key is appended to keys_, so a reference from here lasts only until the next new key is
// created.
RegistryHive::Key& RegistryHive::create(std::string_view path) {
    if (Key* k = find(path))
        return *k;
    keys_.push_back({normalisePath(path), {}});
    return keys_.back();
}

bool RegistryHive::remove(std::string_view path) {
    // Removes the key together with all keys below it. The root cannot be removed, and false means
    // nothing matched.
    const std::string p = normalisePath(path);
    if (p.empty())
        return false;
    const auto before = keys_.size();
    std::erase_if(keys_, [&](const Key& k) {
        return equalsIgnoreCase(k.path, p) ||
               (k.path.size() > p.size() && k.path[p.size()] == '\\' &&
                equalsIgnoreCase(std::string_view(k.path).substr(0, p.size()), p));
    });
    return keys_.size() != before;
}

// ---- Registry ----

Registry::Registry(std::string userHivePath, std::string machineHivePath)
    : userPath_(std::move(userHivePath)), machinePath_(std::move(machineHivePath)) {}

// The user hive sits under the user's configuration home, and the machine hive under the first
// system configuration folder.
Registry Registry::fromEnvironment() {
    return Registry(configHome() + "/Quorvale/registry/user.reg",
                    configDirsFirst() + "/Quorvale/registry/machine.reg");
}

const std::string& Registry::hivePath(RegRoot root) const {
    return root == RegRoot::CurrentUser ? userPath_ : machinePath_;
}

void Registry::setReadOnly(RegRoot root, bool readOnly) {
    (root == RegRoot::CurrentUser ? userReadOnly_ : machineReadOnly_) = readOnly;
}

// The read-only flag is checked first. canWriteFile also covers a missing hive file through the
// nearest existing folder above it.
bool Registry::isWritable(RegRoot root) const {
    if (root == RegRoot::CurrentUser ? userReadOnly_ : machineReadOnly_)
        return false;
    return canWriteFile(hivePath(root));
}

// Every call reads the file again. A missing file gives an empty hive, and a refused one throws.
RegistryHive Registry::load(RegRoot root) const {
    const std::string& path = hivePath(root);
    const FileContent content = readRegularFile(path);
    if (content.status == ReadStatus::Missing)
        return {};
    if (content.status == ReadStatus::Refused)
        throw RegistryError(content.error);
    const std::optional<std::string> text = settingsText(content.bytes);
    if (text && hasHiveHeader(*text))
        return RegistryHive::parse(*text, root);
    // Index 0 is the user root and 1 the machine root. An unreadable file is copied aside once,
    // until a successful store resets the flag. If the copy fails, this throws rather than
    // returning a hive that could later be stored over the file.
    bool& kept = unreadableKept_[root == RegRoot::CurrentUser ? 0 : 1];
    if (!kept) {
        std::string error;
        const std::string copy = keepSideCopy(path, "unreadable", content.bytes, &error);
        if (copy.empty())
            throw RegistryError("The file cannot be read and no copy of it can be kept: " + error);
        kept = true;
        keptCopies_.push_back(copy);
    }
    return {};
}

// Swapping hands over the paths and empties the list, so each copy is reported once.
std::vector<std::string> Registry::takeKeptCopies() {
    std::vector<std::string> copies;
    copies.swap(keptCopies_);
    return copies;
}

// Missing parent folders are created first. A new file gets mode 0600 for the user root and 0644
// for the machine root.
void Registry::store(RegRoot root, const RegistryHive& hive) const {
    if (!isWritable(root))
        throw RegistryError("Access is denied.");
    const std::filesystem::path path(hivePath(root));
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
        throw RegistryError(ec.message());
    FileWriteOptions options;
    options.newFileMode = root == RegRoot::CurrentUser ? 0600 : 0644;
    std::string error;
    if (!writeFileAtomically(path.string(), hive.toText(root), &error, options)) {
        throw RegistryError(error);
    }
    // After a store, a file that later turns unreadable is copied aside again.
    unreadableKept_[root == RegRoot::CurrentUser ? 0 : 1] = false;
}

// ---- RegistryKey ----

RegistryKey::RegistryKey(Registry& registry, RegRoot root) : registry_(registry), root_(root) {}

// closeKey may store and throw. The error is dropped here, and the file then stays as it was.
RegistryKey::~RegistryKey() {
    try {
        closeKey();
    } catch (const RegistryError&) {
    }
}

// Any open key is closed first, storing its changes. A key that is not listed still opens when it
// lies above listed keys. When creation is allowed, the key is added to the copy and dirty_ is
// set, so closing writes it.
bool RegistryKey::openIn(std::string_view path, bool canCreate, bool writable) {
    closeKey();
    if (writable && !registry_.isWritable(root_))
        return false;
    hive_ = registry_.load(root_);
    if (!hive_.find(path)) {
        if (!canCreate || !writable) {
            // A key above listed keys exists without values of its own.
            if (!hive_.exists(path))
                return false;
        } else {
            hive_.create(path);
            dirty_ = true;
        }
    }
    path_ = RegistryHive::normalisePath(path);
    open_ = true;
    writable_ = writable;
    return true;
}

bool RegistryKey::openKey(std::string_view path, bool canCreate) {
    return openIn(path, canCreate, true);
}

bool RegistryKey::openKeyReadOnly(std::string_view path) {
    return openIn(path, false, false);
}

void RegistryKey::closeKey() {
    if (!open_)
        return;
    // The flags are cleared before storing, so that if store throws, the key is still closed, and
    // a second close stores nothing.
    const bool store = dirty_;
    open_ = false;
    dirty_ = false;
    if (store)
        registry_.store(root_, hive_);
}

bool RegistryKey::keyExists(std::string_view path) const {
    // Reads the file again, so keys that exist only in an open key's unsaved copy are not seen.
    return registry_.load(root_).exists(path);
}

// Works on a fresh copy of the file, apart from any open key. An existing key gives true, and a
// store failure gives false.
bool RegistryKey::createKey(std::string_view path) {
    if (!registry_.isWritable(root_))
        return false;
    RegistryHive hive = registry_.load(root_);
    if (hive.find(path))
        return true;
    hive.create(path);
    try {
        registry_.store(root_, hive);
    } catch (const RegistryError&) {
        return false;
    }
    return true;
}

bool RegistryKey::deleteKey(std::string_view path) {
    if (!registry_.isWritable(root_))
        return false;
    RegistryHive hive = registry_.load(root_);
    // False when nothing matched. Unlike in createKey, store errors propagate as exceptions.
    if (!hive.remove(path))
        return false;
    registry_.store(root_, hive);
    return true;
}

bool RegistryKey::valueExists(std::string_view name) const {
    return value(name).has_value();
}

// Reads the open key's in-memory copy and returns the value by copy. Empty when no key is open.
std::optional<RegValue> RegistryKey::value(std::string_view name) const {
    if (!open_)
        return std::nullopt;
    const RegistryHive::Key* key = hive_.find(path_);
    if (!key)
        return std::nullopt;
    for (const RegValue& v : key->values) {
        if (equalsIgnoreCase(v.name, name))
            return v;
    }
    return std::nullopt;
}

// Throws when no key is open, the key is gone, or the name is missing. The reference points into
// hive_ and lasts only while hive_ is unchanged.
const RegValue& RegistryKey::existing(std::string_view name) const {
    const RegistryHive::Key* key = open_ ? hive_.find(path_) : nullptr;
    if (key) {
        for (const RegValue& v : key->values) {
            if (equalsIgnoreCase(v.name, name))
                return v;
        }
    }
    throw RegistryError("Failed to get data for '" + std::string(name) + "'");
}

std::int32_t RegistryKey::readInteger(std::string_view name) const {
    const RegValue& v = existing(name);
    if (v.type != RegType::DWord) {
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    }
    // The bits are reinterpreted: 0xffffffff reads as -1.
    return static_cast<std::int32_t>(v.dword);
}

bool RegistryKey::readBool(std::string_view name) const {
    return readInteger(name) != 0;
}

std::string RegistryKey::readString(std::string_view name) const {
    // A missing value gives "", while a value of another type throws.
    if (!valueExists(name))
        return {};
    const RegValue& v = existing(name);
    if (v.type != RegType::String) {
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    }
    return v.text;
}

// A missing value gives -1 and a DWord gives 4. A string counts one byte for a terminator, so
// "abc" gives 4. Binary and Other give their byte count.
int RegistryKey::dataSize(std::string_view name) const {
    const auto v = value(name);
    if (!v)
        return -1;
    switch (v->type) {
        case RegType::DWord:
            return 4;
        case RegType::String:
            return static_cast<int>(v->text.size() + 1);
        default:
            return static_cast<int>(v->bytes.size());
    }
}

int RegistryKey::readBinaryData(std::string_view name, void* buffer, int size) const {
    const RegValue& v = existing(name);
    if (v.type != RegType::Binary && v.type != RegType::Other) {
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    }
    // A buffer too small for the data also throws, with the same message as a wrong type.
    if (static_cast<int>(v.bytes.size()) > size) {
        throw RegistryError("Invalid data type for '" + std::string(name) + "'");
    }
    if (!v.bytes.empty())
        std::memcpy(buffer, v.bytes.data(), v.bytes.size());
    return static_cast<int>(v.bytes.size());
}

void RegistryKey::put(RegValue value) {
    if (!open_ || !writable_)
        throw RegistryError("Failed to set data for '" + value.name + "'");
    // Creates the key in the copy when it was opened only because keys lie below it.
    RegistryHive::Key& key = hive_.create(path_);
    if (RegValue* old = findValue(key, value.name)) {
        value.name = old->name;  // keep the spelling the value was created with
        *old = std::move(value);
    } else {
        key.values.push_back(std::move(value));
    }
    dirty_ = true;
}

void RegistryKey::writeInteger(std::string_view name, std::int32_t value) {
    RegValue v;
    v.name = name;
    v.type = RegType::DWord;
    // A negative value is stored in two's complement: -1 becomes 0xffffffff.
    v.dword = static_cast<std::uint32_t>(value);
    put(std::move(v));
}

void RegistryKey::writeBool(std::string_view name, bool value) {
    // Stored as a DWord 1 or 0, and readBool counts any non-zero value as true.
    writeInteger(name, value ? 1 : 0);
}

void RegistryKey::writeString(std::string_view name, std::string_view value) {
    RegValue v;
    v.name = name;
    v.type = RegType::String;
    v.text = value;
    put(std::move(v));
}

void RegistryKey::writeBinaryData(std::string_view name, const void* buffer, int size) {
    RegValue v;
    v.name = name;
    v.type = RegType::Binary;
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    // A negative size stores no bytes. The type is always Binary, so rewriting an Other value
    // changes its type.
    v.bytes.assign(p, p + (size > 0 ? size : 0));
    put(std::move(v));
}

bool RegistryKey::deleteValue(std::string_view name) {
    if (!open_ || !writable_)
        return false;
    RegistryHive::Key* key = hive_.find(path_);
    if (!key)
        return false;
    const auto before = key->values.size();
    // Removes every value with the name, in any case. False when nothing was removed, when no key
    // is open, when the key is read-only, or when the key is missing.
    std::erase_if(key->values, [&](const RegValue& v) { return equalsIgnoreCase(v.name, name); });
    if (key->values.size() == before)
        return false;
    dirty_ = true;
    return true;
}

}  // namespace platform
