// A fuzzed registry hive file: read as the user's and as the machine's hive, its values
// read through a key, written out and read again. What is written must read back to the
// same hive, or settings would drift with every save.

#include <cstdlib>

#include "fuzz_support.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    for (const platform::RegRoot root :
         {platform::RegRoot::CurrentUser, platform::RegRoot::LocalMachine}) {
        const platform::RegistryHive hive = platform::RegistryHive::parse(text, root);
        const std::string written = hive.toText(root);
        if (platform::RegistryHive::parse(written, root).toText(root) != written)
            std::abort();
    }
    const std::string userPath = fuzz::writeScratchFile("user.reg", text);
    const std::string machinePath = fuzz::writeScratchFile("machine.reg", text);
    platform::Registry registry(userPath, machinePath);
    try {
        const platform::RegistryHive hive = registry.load(platform::RegRoot::CurrentUser);
        platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
        for (const platform::RegistryHive::Key& k : hive.keys()) {
            if (!key.openKeyReadOnly(k.path))
                continue;
            // A value of another type than asked for is refused with an error.
            for (const platform::RegValue& v : k.values) {
                (void)key.dataSize(v.name);
                try {
                    (void)key.readString(v.name);
                } catch (const platform::RegistryError&) {
                }
                try {
                    (void)key.readInteger(v.name);
                } catch (const platform::RegistryError&) {
                }
            }
            key.closeKey();
        }
    } catch (const platform::RegistryError&) {
    }
    return 0;
}
