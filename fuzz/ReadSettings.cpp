// Feeds arbitrary bytes to the readers of the settings files: the text decoder, the
// 18-line settings file and the options record. Whatever is read must be written in the
// right shape and read back the same.
#include "app/Options.h"
#include "app/SettingsFiles.h"
#include "util/TextFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const TProgSettings Settings = ProgSettingsFromLines(DecodeTextLines(Bytes));
    const QStringList Written = ProgSettingsToLines(Settings);
    const QStringList Reread = DecodeTextLines(EncodeTextLines(Written));
    if (Written.size() != ProgSettingsLineCount || Reread.size() != ProgSettingsLineCount)
        std::abort(); // no value may shift the lines after it
    // Text that survives UTF-8 (no lone surrogates) must give back the same settings.
    if (Reread == Written) {
        TProgSettings Again = ProgSettingsFromLines(Reread);
        Again.English = Settings.English; // line 1 is written only
        if (!(Again == Settings))
            std::abort();
    }

    TOptions Opt;
    if (OptionsFromBytes(Bytes, Opt) && OptionsToBytes(Opt) != Bytes.left(OptionsRecordSize))
        std::abort();
    return 0;
}
