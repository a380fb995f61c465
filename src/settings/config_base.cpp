/*
 * Reads and writes program preferences through one open section at a time, kept in the registry or
 * in an INI file according to the preference location. OpenPref picks and opens a PrefBackend for
 * the scope and key, the typed Get and Set calls go to it, and ClosePref closes it. The backend
 * lives in backend_ between these calls. Backend failures are thrown and caught here, shown in
 * message boxes, and the reads then return their defaults. Stored paths are folded into macros on
 * writing and expanded on reading.
 */
#include "settings/config_base.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/common/folders.h"
#include "app/common/path_macros.h"
#include "platform/file_access.h"
#include "platform/ini_file.h"
#include "platform/text_compare.h"

namespace settings {

using platform::RegistryKey;
using platform::RegRoot;
using platform::RegType;
using platform::RegValue;

// The implementation of the typed operations for the open section. Failures throw;
// TConfigBase turns them into message boxes.
class PrefBackend {
  public:
    virtual ~PrefBackend() = default;
    virtual void close() = 0;
    virtual std::int32_t getInteger(const std::string& section, const std::string& name,
                                    std::int32_t def) = 0;
    virtual void setInteger(const std::string& section, const std::string& name,
                            std::int32_t value) = 0;
    virtual std::string getString(const std::string& section, const std::string& name,
                                  const std::string& def) = 0;
    virtual void setString(const std::string& section, const std::string& name,
                           const std::string& value) = 0;
    virtual bool getBoolean(const std::string& section, const std::string& name, bool def) = 0;
    virtual void setBoolean(const std::string& section, const std::string& name, bool value) = 0;
    // Returns -1 when the value is absent; otherwise it returns the backend's count of bytes read
    // into buffer, which holds size bytes.
    virtual int getBinary(const std::string& section, const std::string& name, int size,
                          void* buffer) = 0;
    virtual void setBinary(const std::string& section, const std::string& name, int size,
                           const void* buffer) = 0;
    // Where close() kept a settings file that could not be read; empty when it kept none.
    virtual std::string keptCopy() const { return {}; }
};

namespace {

// Name of the value CanWriteRegKey writes and deletes again to test write access.
constexpr const char* kScratchValue = "CanWriteRegKey Scratch";

// ---- registry: one key ----

std::int32_t regInteger(const RegistryKey& key, const std::string& name, std::int32_t def) {
    // Each registry reader checks that the value exists first, so a missing name yields def, or -1
    // for binary data.
    return key.valueExists(name) ? key.readInteger(name) : def;
}

std::string regString(const RegistryKey& key, const std::string& name, const std::string& def) {
    return key.valueExists(name) ? key.readString(name) : def;
}

bool regBoolean(const RegistryKey& key, const std::string& name, bool def) {
    return key.valueExists(name) ? key.readBool(name) : def;
}

int regBinary(const RegistryKey& key, const std::string& name, int size, void* buffer) {
    return key.valueExists(name) ? key.readBinaryData(name, buffer, size) : -1;
}

class RegistrySingleBackend final : public PrefBackend {
  public:
    // One key under one root: the section argument of every operation is ignored, because the
    // opened key plays the part of the section.
    RegistrySingleBackend(platform::Registry& registry, RegRoot root) : key_(registry, root) {}
    bool open(const std::string& key, bool canCreate) { return key_.openKey(key, canCreate); }

    void close() override { key_.closeKey(); }
    std::int32_t getInteger(const std::string&, const std::string& name,
                            std::int32_t def) override {
        return regInteger(key_, name, def);
    }
    void setInteger(const std::string&, const std::string& name, std::int32_t value) override {
        key_.writeInteger(name, value);
    }
    std::string getString(const std::string&, const std::string& name,
                          const std::string& def) override {
        return regString(key_, name, def);
    }
    void setString(const std::string&, const std::string& name, const std::string& value) override {
        key_.writeString(name, value);
    }
    bool getBoolean(const std::string&, const std::string& name, bool def) override {
        return regBoolean(key_, name, def);
    }
    void setBoolean(const std::string&, const std::string& name, bool value) override {
        key_.writeBool(name, value);
    }
    int getBinary(const std::string&, const std::string& name, int size, void* buffer) override {
        return regBinary(key_, name, size, buffer);
    }
    void setBinary(const std::string&, const std::string& name, int size,
                   const void* buffer) override {
        key_.writeBinaryData(name, buffer, size);
    }

  private:
    RegistryKey key_;
};

// ---- registry: the user's values over the machine's ----

class RegistryOverlayBackend final : public PrefBackend {
  public:
    // Reads prefer the user's value and fall back to the machine's; writes go only to the user
    // key.
    explicit RegistryOverlayBackend(platform::Registry& registry)
        : machine_(registry, RegRoot::LocalMachine), user_(registry, RegRoot::CurrentUser) {}

    bool open(const std::string& key, bool canCreate) {
        try {
            // The machine key is opened read-only and may be missing; only opening the user key
            // decides whether the open succeeds.
            machine_.openKeyReadOnly(key);
        } catch (const platform::RegistryError&) {
            // Without machine values every read falls back to the user's or the default.
        }
        return user_.openKey(key, canCreate);
    }

    void close() override {
        machine_.closeKey();
        user_.closeKey();
    }

    std::int32_t getInteger(const std::string&, const std::string& name,
                            std::int32_t def) override {
        return regInteger(source(name), name, def);
    }
    void setInteger(const std::string&, const std::string& name, std::int32_t value) override {
        const auto m = machineValue(name);
        // A user write is skipped when it would only repeat a machine value the user key lacks:
        // with machine DWord 5 and no user value, writing 5 writes nothing, while writing 6 writes
        // 6.
        if (shouldWrite(name, m && m->type == RegType::DWord &&
                                  static_cast<std::int32_t>(m->dword) == value)) {
            user_.writeInteger(name, value);
        }
    }
    std::string getString(const std::string&, const std::string& name,
                          const std::string& def) override {
        return regString(source(name), name, def);
    }
    void setString(const std::string&, const std::string& name, const std::string& value) override {
        const auto m = machineValue(name);
        if (shouldWrite(name, m && m->type == RegType::String && m->text == value)) {
            user_.writeString(name, value);
        }
    }
    bool getBoolean(const std::string&, const std::string& name, bool def) override {
        return regBoolean(source(name), name, def);
    }
    void setBoolean(const std::string&, const std::string& name, bool value) override {
        const auto m = machineValue(name);
        // Booleans are compared against a DWord, where any nonzero machine value counts as true.
        if (shouldWrite(name, m && m->type == RegType::DWord && (m->dword != 0) == value)) {
            user_.writeBool(name, value);
        }
    }
    int getBinary(const std::string&, const std::string& name, int size, void* buffer) override {
        return regBinary(source(name), name, size, buffer);
    }
    void setBinary(const std::string&, const std::string& name, int size,
                   const void* buffer) override {
        const auto m = machineValue(name);
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        // A size of zero or less is compared as an empty byte string.
        const std::vector<std::uint8_t> bytes(p, p + (size > 0 ? size : 0));
        if (shouldWrite(name, m && m->type == RegType::Binary && m->bytes == bytes)) {
            user_.writeBinaryData(name, buffer, size);
        }
    }

  private:
    const RegistryKey& source(const std::string& name) const {
        // The user key wins whenever it holds the name; the machine key only fills in names the
        // user key lacks.
        if (user_.valueExists(name) || !machine_.valueExists(name))
            return user_;
        return machine_;
    }
    std::optional<RegValue> machineValue(const std::string& name) const {
        return machine_.value(name);
    }
    // A value equal to the machine's that the user key does not hold yet stays unwritten.
    bool shouldWrite(const std::string& name, bool equalsMachineValue) const {
        return user_.valueExists(name) || !machine_.valueExists(name) || !equalsMachineValue;
    }

    RegistryKey machine_;
    RegistryKey user_;
};

// ---- INI files ----

std::optional<std::int32_t> parseIniInteger(const std::string& text) {
    // Accepts an optional sign, then decimal, '$' hex or '0x' hex, with nothing after the digits:
    // " -12 " gives -12, "$FF" gives 255, "12a" gives nothing.
    std::string t = platform::trimBlanks(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    int base = 10;
    if (!t.empty() && t[0] == '$') {
        base = 16;
        t.erase(0, 1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.erase(0, 2);
    }
    if (t.empty())
        return std::nullopt;
    const auto first = static_cast<unsigned char>(t[0]);
    // strtoll would accept a sign or blanks of its own; checking the first character turns away
    // "--5" and "+-5".
    if (base == 10 ? !std::isdigit(first) : !std::isxdigit(first))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(t.c_str(), &end, base);
    if (*end != '\0' || errno == ERANGE)
        return std::nullopt;
    const long long signedValue = negative ? -v : v;
    // Unsigned hex of up to 32 bits wraps into the int32 range, so "$FFFFFFFF" reads as -1. A
    // decimal value must fit as written, so "4294967295" gives nothing.
    if (base == 16 && !negative && v <= 0xFFFFFFFFLL) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

class IniBackend final : public PrefBackend {
  public:
    IniBackend(const std::string& path, std::string rootSection)
        : file_(path), root_(std::move(rootSection)) {}

    // The file is saved only here, at close; a failed save throws, so ClosePref reports it.
    void close() override {
        std::string error;
        if (!file_.save(&error))
            throw std::runtime_error(error);
    }
    std::string keptCopy() const override { return file_.keptCopy(); }
    std::int32_t getInteger(const std::string& section, const std::string& name,
                            std::int32_t def) override {
        // Text that does not parse as a number reads as the default rather than as an error.
        const auto text = file_.read(sectionOf(section), name);
        if (!text)
            return def;
        return parseIniInteger(*text).value_or(def);
    }
    void setInteger(const std::string& section, const std::string& name,
                    std::int32_t value) override {
        file_.writeString(sectionOf(section), name, std::to_string(value));
    }
    std::string getString(const std::string& section, const std::string& name,
                          const std::string& def) override {
        return file_.readString(sectionOf(section), name, def);
    }
    void setString(const std::string& section, const std::string& name,
                   const std::string& value) override {
        file_.writeString(sectionOf(section), name, value);
    }
    bool getBoolean(const std::string& section, const std::string& name, bool def) override {
        // Booleans are stored as 0 or 1. Any other number reads as true, and text that is no
        // number reads as the default.
        return getInteger(section, name, def ? 1 : 0) != 0;
    }
    void setBoolean(const std::string& section, const std::string& name, bool value) override {
        setInteger(section, name, value ? 1 : 0);
    }
    int getBinary(const std::string& section, const std::string& name, int size,
                  void* buffer) override {
        const auto text = file_.read(sectionOf(section), name);
        if (!text)
            return -1;
        // The value is hex, two digits per byte: "0A1f" fills two bytes, 0x0A and 0x1F, and
        // returns 2. Odd length, more bytes than size, or a non-hex digit throws.
        const std::string hex = platform::trimBlanks(*text);
        if (hex.size() % 2 != 0)
            throw std::runtime_error("Invalid binary value: GetPrefBinary_File");
        const int count = static_cast<int>(hex.size() / 2);
        if (count > size)
            throw std::runtime_error("Buffer overflow: GetPrefBinary_File");
        auto* out = static_cast<std::uint8_t*>(buffer);
        for (int i = 0; i < count; ++i) {
            const std::string pair = hex.substr(static_cast<std::size_t>(i) * 2, 2);
            if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
                !std::isxdigit(static_cast<unsigned char>(pair[1]))) {
                throw std::runtime_error("Invalid binary value: GetPrefBinary_File");
            }
            out[i] = static_cast<std::uint8_t>(std::strtoul(pair.c_str(), nullptr, 16));
        }
        return count;
    }
    void setBinary(const std::string& section, const std::string& name, int size,
                   const void* buffer) override {
        // Writes uppercase hex, high nibble first, in the form getBinary reads back.
        static const char digits[] = "0123456789ABCDEF";
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        std::string hex;
        for (int i = 0; i < size; ++i) {
            hex += digits[p[i] >> 4];
            hex += digits[p[i] & 0x0F];
        }
        file_.writeString(sectionOf(section), name, hex);
    }

  private:
    std::string sectionOf(const std::string& section) const {
        // An empty section name means the root section given at construction.
        return section.empty() ? root_ : section;
    }

    platform::IniFile file_;
    std::string root_;
};

std::string changeExtension(const std::string& fileName, const std::string& extension) {
    // Replaces the text from the last dot, or appends when there is no dot: "app.exe" gives
    // "app.ini".
    const std::size_t dot = fileName.rfind('.');
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + extension;
}

}  // namespace

const char* locationName(PrefLocation location) {
    switch (location) {
        case PrefLocation::Registry:
            return "Registry";
        case PrefLocation::File:
            return "File";
        case PrefLocation::OnUsb:
            return "On USB";
        case PrefLocation::RegistryClassic:
            return "Registry Classic";
    }
    // A value outside the enum's cases gets an empty name.
    return "";
}

const char* scopeName(int scope) {
    switch (scope) {
        case cfgPerUserRoam:
            return "cfgPerUserRoam";
        case cfgPerUserNonRoam:
            return "cfgPerUserNonRoam";
        case cfgPerMachine:
            return "cfgPerMachine";
        default:
            return "";
    }
}

TConfigBase::TConfigBase(platform::Registry& registry, platform::MessageBoxes& boxes,
                         ProgramLocation program)
    : registry_(registry), boxes_(boxes), program_(std::move(program)) {}

// Destruction closes any section still open; errors are swallowed so that nothing is thrown out of
// the destructor.
TConfigBase::~TConfigBase() {
    if (backend_) {
        try {
            backend_->close();
        } catch (...) {
        }
    }
}

// A failed read or parse, or any number outside 0 to 3, gives location 0.
PrefLocation ReadPrefLocationFile(const std::string& folder) {
    int location = 0;
    try {
        const platform::IniFile ini(folder + kPrefLocationFile);
        if (const auto text = ini.read("Preferences", "Location")) {
            location = parseIniInteger(*text).value_or(0);
        }
    } catch (const std::exception&) {
        location = 0;
    }
    if (location < 0 || location > 3)
        location = 0;
    return static_cast<PrefLocation>(location);
}

// Returns an empty string on success, otherwise the error text; a failed save that gives no text
// of its own reports "I/O error".
std::string WritePrefLocationFile(const std::string& folder, PrefLocation location) {
    try {
        platform::IniFile ini(folder + kPrefLocationFile);
        ini.writeString("Preferences", "Location", std::to_string(static_cast<int>(location)));
        std::string error;
        if (!ini.save(&error))
            return error.empty() ? "I/O error" : error;
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

void TConfigBase::ReadPrefLocation() {
    PrefLocation_ = ReadPrefLocationFile(program_.folder);
}

void TConfigBase::tellKeptCopies(const std::vector<std::string>& copies) {
    // One warning box for each kept copy, owned by the application window.
    for (const std::string& copy : copies) {
        platform::MessageBoxRequest r;
        r.caption = std::string(kProductName) + " Warning";
        r.text = "A settings file could not be read. It has been kept as:\r\n    \"" + copy +
                 "\"\r\n\r\nThe settings it held start again from their defaults.";
        r.icon = platform::MsgIcon::Warning;
        r.owner = appWindow_;
        r.bringToForeground = true;
        boxes_.show(r);
    }
}

void TConfigBase::reportError(const std::string& operation, const std::string& text) {
    // Every reported failure is counted in reportedFailures_, which OpenPref also increments.
    ++reportedFailures_;
    platform::MessageBoxRequest r;
    r.caption = std::string(kProductName) + " Error: " + operation;
    r.text = text;
    r.icon = platform::MsgIcon::Error;
    r.bringToForeground = true;
    boxes_.show(r);
}

// Tests write access: a missing key is created and that result is the answer, while an existing
// key gets a scratch value written, checked and deleted. Any exception counts as not writable.
bool TConfigBase::CanWriteRegKey(const std::string& key, RegRoot root) {
    try {
        RegistryKey reg(registry_, root);
        if (!reg.keyExists(key))
            return reg.createKey(key);
        if (!reg.openKey(key, false))
            return false;
        reg.writeInteger(kScratchValue, 0);
        const bool written = reg.valueExists(kScratchValue);
        reg.deleteValue(kScratchValue);
        reg.closeKey();
        return written;
    } catch (...) {
        return false;
    }
}

bool TConfigBase::machineWideInRegistry(int scope, const std::string& key) {
    // Machine-wide only when it is asked for (all users the same, or the per-machine scope) and
    // the machine key can be written; otherwise OpenPref uses the overlay backend.
    return (AllUsersSame || scope == cfgPerMachine) && CanWriteRegKey(key, RegRoot::LocalMachine);
}

bool TConfigBase::machineIniWritable(const std::string& folder) const {
    // The folder is created first; the test is whether the program's INI file in it can be
    // written.
    return app::ForceDirectoriesEx(folder) &&
           platform::canWriteFile(folder + changeExtension(program_.exeName, ".ini"));
}

std::string TConfigBase::iniPathFor(int scope, std::string* error) {
    std::string folder;
    // On USB the settings file sits beside the program, whatever the scope.
    if (PrefLocation_ == PrefLocation::OnUsb) {
        folder = program_.folder;
    } else {
        if (AllUsersSame || scope == cfgPerMachine) {
            folder = app::GetSpecialFolder(platform::csidl::CommonAppData);
            if (!folder.empty() && !machineIniWritable(folder + kIniSubFolder)) {
                // As the registry overlay does for a machine key an ordinary user may not
                // write, the machine-wide values stay with the user: no box at every save.
                folder = app::GetSpecialFolder(platform::csidl::AppData);
            }
        } else if (scope == cfgPerUserRoam) {
            folder = app::GetSpecialFolder(platform::csidl::AppData);
        } else if (scope == cfgPerUserNonRoam) {
            folder = app::GetSpecialFolder(platform::csidl::LocalAppData);
        } else {
            // An unknown scope yields no path and no error text, so OpenPref shows its own
            // message.
            return {};
        }
        if (folder.empty())
            return {};
        folder += kIniSubFolder;
        // Creating the folder can fail; the error names the folder so that OpenPref can show it.
        if (!app::ForceDirectoriesEx(folder)) {
            if (error)
                *error = "Unable to create the folder " + folder;
            return {};
        }
    }
    return folder + changeExtension(program_.exeName, ".ini");
}

bool TConfigBase::OpenPref(int scope, const std::string& key, bool canCreate) {
    // Only one section can be open at a time: opening another first closes the current one, which
    // saves an INI file.
    if (backend_)
        ClosePref();
    std::string error;
    bool opened = false;
    try {
        switch (PrefLocation_) {
            case PrefLocation::Registry: {
                if (machineWideInRegistry(scope, key)) {
                    auto b =
                        std::make_unique<RegistrySingleBackend>(registry_, RegRoot::LocalMachine);
                    opened = b->open(key, canCreate);
                    if (opened)
                        backend_ = std::move(b);
                } else {
                    auto b = std::make_unique<RegistryOverlayBackend>(registry_);
                    opened = b->open(key, canCreate);
                    if (opened)
                        backend_ = std::move(b);
                }
                break;
            }
            case PrefLocation::RegistryClassic: {
                // Classic mode tests the product key rather than the requested key, and goes
                // machine-wide only for the per-machine scope.
                const bool machineWide =
                    AllUsersSame && CanWriteRegKey(kProductKey, RegRoot::LocalMachine);
                const RegRoot root = machineWide && scope == cfgPerMachine ? RegRoot::LocalMachine
                                                                           : RegRoot::CurrentUser;
                auto b = std::make_unique<RegistrySingleBackend>(registry_, root);
                opened = b->open(key, canCreate);
                if (opened)
                    backend_ = std::move(b);
                break;
            }
            case PrefLocation::File:
            case PrefLocation::OnUsb: {
                const std::string path = iniPathFor(scope, &error);
                if (path.empty()) {
                    if (error.empty())
                        error = "No settings folder for this data scope.";
                    // Leaving the switch here keeps opened false with the error set, so the box
                    // below is shown.
                    break;
                }
                const std::string root =
                    displayName_.empty() ? std::string("Main Program Settings") : displayName_;
                // An INI path counts as opened once the backend is built; an exception from its
                // constructor lands in the catch below.
                backend_ = std::make_unique<IniBackend>(path, root);
                opened = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
        opened = false;
        backend_.reset();
    }
    // A key that is only missing while canCreate is false fails without a box. A failed create, or
    // any failure with error text, is counted and shown.
    if (!opened && (canCreate || !error.empty())) {
        ++reportedFailures_;
        // One cause is told once a run: a settings file that cannot be opened fails again
        // for every section, and a box each time would bury the program under them.
        const std::string cause = std::string(locationName(PrefLocation_)) + "\n" +
                                  scopeName(scope) + "\n" + (error.empty() ? key : error);
        // When this cause has been shown before, kept copies are still told before returning.
        if (!toldOpenFailures_.insert(cause).second) {
            tellKeptCopies(registry_.takeKeptCopies());
            return false;
        }
        platform::MessageBoxRequest r;
        r.caption = std::string(kProductName) + " OpenPref Error";
        r.text = std::string("OpenPref Error: Unable to open Preferences.\r\n\r\n") +
                 "PrefLocation: " + locationName(PrefLocation_) + "\r\n" +
                 "cfgDataScope: " + scopeName(scope) + "\r\n" + "Key: " + key + "\r\n\r\n" + error;
        r.icon = platform::MsgIcon::Error;
        r.owner = appWindow_;
        r.bringToForeground = true;
        boxes_.show(r);
    }
    // Kept copies are collected from the registry object after every open, whether or not it
    // succeeded.
    tellKeptCopies(registry_.takeKeptCopies());
    return opened;
}

// Every typed call goes through here, so a call without an open section throws with that
// operation's message and ends up as an error box.
PrefBackend& TConfigBase::requireOpen(const char* message) {
    if (!backend_)
        throw std::runtime_error(message);
    return *backend_;
}

void TConfigBase::ClosePref() {
    // backend_ is moved out first, so it is empty afterwards even when close() throws.
    std::unique_ptr<PrefBackend> backend = std::move(backend_);
    try {
        // Closing with nothing open is itself reported as an error.
        if (!backend)
            throw std::runtime_error("Error: ClosePref");
        backend->close();
        if (const std::string copy = backend->keptCopy(); !copy.empty())
            tellKeptCopies({copy});
    } catch (const std::exception& e) {
        reportError("ClosePref", std::string("ClosePref: ") + e.what());
    }
    tellKeptCopies(registry_.takeKeptCopies());
}

std::int32_t TConfigBase::GetPrefInteger(const std::string& section, const std::string& name,
                                         std::int32_t defaultValue) {
    try {
        return requireOpen("Error reading integer from preferences: GetPrefInteger")
            .getInteger(section, name, defaultValue);
    } catch (const std::exception& e) {
        reportError("GetPrefInteger", e.what());
        // On any failure the caller's default comes back after the box.
        return defaultValue;
    }
}

void TConfigBase::SetPrefInteger(const std::string& section, const std::string& name,
                                 std::int32_t value) {
    try {
        requireOpen("Error writing integer to preferences: SetPrefInteger")
            .setInteger(section, name, value);
    } catch (const std::exception& e) {
        reportError("SetPrefInteger", std::string("SetPrefInteger: ") + e.what());
    }
}

void TConfigBase::GetPrefString(const std::string& section, const std::string& name,
                                std::string& result, const std::string& defaultValue) {
    // result is set to the default first, so it holds the default if anything fails.
    result = defaultValue;
    try {
        result = requireOpen("Error reading string from preferences: GetPrefString")
                     .getString(section, name, defaultValue);
    } catch (const std::exception& e) {
        result = defaultValue;
        reportError("GetPrefString", std::string("GetPrefString: ") + e.what());
    }
}

void TConfigBase::SetPrefString(const std::string& section, const std::string& name,
                                const std::string& value) {
    try {
        requireOpen("Error writing string to preferences: SetPrefString")
            .setString(section, name, value);
    } catch (const std::exception& e) {
        reportError("SetPrefString", std::string("SetPrefString: ") + e.what());
    }
}

bool TConfigBase::GetPrefBoolean(const std::string& section, const std::string& name,
                                 bool defaultValue) {
    try {
        return requireOpen("Error reading boolean from preferences: GetPrefBooleanProc")
            .getBoolean(section, name, defaultValue);
    } catch (const std::exception& e) {
        reportError("GetPrefBooleanProc", std::string("GetPrefBooleanProc: ") + e.what());
        return defaultValue;
    }
}

void TConfigBase::SetPrefBoolean(const std::string& section, const std::string& name, bool value) {
    try {
        requireOpen("Error writing boolean to preferences: SetPrefBooleanProc")
            .setBoolean(section, name, value);
    } catch (const std::exception& e) {
        reportError("SetPrefBooleanProc", std::string("SetPrefBooleanProc: ") + e.what());
    }
}

int TConfigBase::GetPrefBinary(const std::string& section, const std::string& name, int size,
                               void* buffer) {
    try {
        return requireOpen("Error reading binary from preferences: GetPrefBinaryProc")
            .getBinary(section, name, size, buffer);
    } catch (const std::exception& e) {
        reportError("GetPrefBinaryProc", std::string("GetPrefBinaryProc: ") + e.what());
        // A failure reads the same as an absent value, -1.
        return -1;
    }
}

void TConfigBase::SetPrefBinary(const std::string& section, const std::string& name, int size,
                                const void* buffer) {
    try {
        requireOpen("Error writing binary to preferences: SetPrefBinaryProc")
            .setBinary(section, name, size, buffer);
    } catch (const std::exception& e) {
        reportError("SetPrefBinaryProc", std::string("SetPrefBinaryProc: ") + e.what());
    }
}

std::string TConfigBase::expandStoredPath(const std::string& stored) const {
    if (PrefLocation_ == PrefLocation::OnUsb) {
        // On USB only "[ExeDrive]\" is expanded, compared without case, to the drive root of the
        // program; otherwise the general path macros apply.
        return platform::replaceAllIgnoreCase(stored, "[ExeDrive]\\", program_.driveRoot);
    }
    return app::ExpandPathMacros(stored);
}

std::string TConfigBase::foldPathForStore(const std::string& path) const {
    if (PrefLocation_ == PrefLocation::OnUsb) {
        // Only a leading mount point is the "drive": a mount point such as "/" would
        // otherwise match inside every path.
        const std::string& root = program_.driveRoot;
        if (!root.empty() && path.compare(0, root.size(), root) == 0) {
            // With the drive root "E:\", "E:\Data\a.pln" is stored as "[ExeDrive]\Data\a.pln".
            return "[ExeDrive]\\" + path.substr(root.size());
        }
        return path;
    }
    return app::FoldPathMacros(path);
}

void TConfigBase::GetPrefPath(const std::string& section, const std::string& name,
                              std::string& result, const std::string& defaultValue) {
    GetPrefString(section, name, result, defaultValue);
    // The value is read first and expanded afterwards, so a default also goes through expansion.
    result = expandStoredPath(result);
}

void TConfigBase::SetPrefPath(const std::string& section, const std::string& name,
                              const std::string& value) {
    // The path is folded before storing, the reverse of what GetPrefPath does.
    SetPrefString(section, name, foldPathForStore(value));
}

std::string TConfigBase::GetPrefFileName(int scope) {
    const std::string user = std::string("HKEY_CURRENT_USER\\") + kProductKey;
    switch (PrefLocation_) {
        case PrefLocation::Registry:
            // Registry mode returns the user key path for every scope.
            return user;
        case PrefLocation::RegistryClassic:
            if (AllUsersSame && scope == cfgPerMachine &&
                CanWriteRegKey(kProductKey, RegRoot::LocalMachine)) {
                return std::string("HKEY_LOCAL_MACHINE\\") + kProductKey;
            }
            return user;
        case PrefLocation::File:
            // File mode can return an empty path when no folder is available or it cannot be
            // created.
            return iniPathFor(scope);
        case PrefLocation::OnUsb:
            // On USB the path is built from the program folder directly, without creating or
            // checking anything.
            return program_.folder + changeExtension(program_.exeName, ".ini");
    }
    return {};
}

}  // namespace settings
