// The main of a fuzz target in the test build: runs the target once on every file of the
// folders (or files) named on the command line, so the seed corpus and the inputs of
// faults found earlier are checked by every test run. A sanitizer report ends the run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            for (const auto& f : files) {
                runOn(f);
                ++inputs;
            }
        } else if (std::filesystem::is_regular_file(path, ec)) {
            runOn(path);
            ++inputs;
        }
    }
    std::cout << argv[0] << ": " << inputs << " inputs ran\n";
    // No input at all is a wrong folder, not a pass.
    return inputs > 0 ? 0 : 1;
}
