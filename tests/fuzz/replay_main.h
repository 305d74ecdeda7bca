// The plain program of a fuzz target: runs the files, or folders of files, named on its
// command line through the target's checks, so that the committed corpora are replayed by the
// test command without the fuzzer. Included once, at the end of a target, with
// FUZZ_REPLAY_NAME defined as the target's name.
#ifndef TINTWELL_FUZZ_REPLAY_MAIN_H
#define TINTWELL_FUZZ_REPLAY_MAIN_H

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

int RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, FUZZ_REPLAY_NAME ": cannot read %s\n", path.string().c_str());
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    size_t runs = 0;
    for (int k = 1; k < argc; k++) {
        const std::filesystem::path arg(argv[k]);
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) {
                    failures += RunFile(entry.path());
                    runs++;
                }
        } else {
            failures += RunFile(arg);
            runs++;
        }
    }
    std::printf(FUZZ_REPLAY_NAME ": %zu inputs replayed\n", runs);
    // Nothing replayed is a broken command line, not a pass.
    return (failures != 0 || runs == 0) ? 1 : 0;
}

#endif
