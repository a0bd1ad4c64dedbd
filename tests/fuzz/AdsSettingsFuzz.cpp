// Ad-sandbox settings: a --ads-sandbox file, read by both networks.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "admob/AdMobSandboxSettings.h"
#include "applovin/MaxSandboxSettings.h"

// Writes the input to a file named after the process and lets both readers load it. Their results
// are dropped, since only a crash or sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MuteLog();
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("ds-fuzz-ads-" + std::to_string(::getpid()) + ".json");
    {
        // Truncating removes the previous input, and the scope closes the file before it is read.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)engine::admob::AdMobSandboxSettings::FromFile(file);
    (void)engine::applovin::MaxSandboxSettings::FromFile(file);
    return 0;
}
