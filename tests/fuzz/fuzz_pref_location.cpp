// A fuzzed PrefLocation.ini beside the program: the settings location read from it is
// always one of the four.

#include <cstdlib>

#include "fuzz_support.h"
#include "settings/config_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::writeScratchFile("PrefLocation.ini", fuzz::bytesOf(data, size));
    const std::string& folder = fuzz::scratchFolder();
    platform::Registry registry(folder + "/user.reg", folder + "/machine.reg");
    fuzz::NoToEverything boxes;
    settings::TConfigBase config(registry, boxes,
                                 settings::ProgramLocation{folder + "/", "debt", "/"});
    config.ReadPrefLocation();
    if (static_cast<int>(config.prefLocation()) > 3 || boxes.shown != 0)
        std::abort();
    return 0;
}
