// Fuzz target: the text of the settings file. Any bytes are read without a crash, and whatever is
// accepted is up to four 16-bit integers that, written out as a settings file, read back the same.
// The options a run starts with from them are always ones the options dialog could have saved, and
// every value that already was one is kept.
#include "fuzz/FuzzCheck.h"
#include "shell/Settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pw::options;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<pw::SettingsValues> values = pw::parseSettingsText(text);
    if (!values) return 0;
    for (const int v : *values) FUZZ_CHECK(v >= -32768 && v <= 32767);
    FUZZ_CHECK(pw::parseSettingsText(pw::settingsText(*values)) == values);

    const int type = (*values)[0], rounds = (*values)[1], yaku = (*values)[2];
    const pw::GameOptions o = pw::optionsOf(*values);
    FUZZ_CHECK(validGameType(o.gameType) && validRounds(o.rounds));
    FUZZ_CHECK(!validGameType(type) || o.gameType == type);
    FUZZ_CHECK(!validRounds(rounds) || o.rounds == rounds);
    FUZZ_CHECK(o.useYaku == (yaku != 0));
    return 0;
}
