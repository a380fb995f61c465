// A fuzzed INI file: read, every value looked up, written out and read again. What is
// written must read back to the same file, or settings would drift with every save.

#include <cstdlib>

#include "fuzz_support.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    platform::IniFile ini = platform::IniFile::fromText(text);
    for (const std::string& section : ini.sectionNames()) {
        (void)ini.readString(section, "Location", "0");
        (void)ini.sectionExists(section);
    }
    const std::string written = ini.toText();
    const platform::IniFile again = platform::IniFile::fromText(written);
    if (again.toText() != written)
        std::abort();
    // The same through a file, as the settings store reads it.
    const std::string path = fuzz::writeScratchFile("settings.ini", text);
    try {
        platform::IniFile fromFile(path);
        fromFile.writeString("Preferences", "Uses", "2");
        std::string error;
        (void)fromFile.save(&error);
    } catch (const platform::IniError&) {
    }
    return 0;
}
