// Fuzz target: the text of the settings file. Any bytes are read without a crash, and whatever is
// accepted is up to four 16-bit integers that, written out as a settings file, read back the same.
#include "fuzz/FuzzCheck.h"
#include "shell/Settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<pw::SettingsValues> values = pw::parseSettingsText(text);
    if (!values) return 0;
    for (const int v : *values) FUZZ_CHECK(v >= -32768 && v <= 32767);
    FUZZ_CHECK(pw::parseSettingsText(pw::settingsText(*values)) == values);
    return 0;
}
