/*
 * Pins down TAlmenX's text-to-number edits, which clamp their results, and the extension helpers
 * available both as free functions and as members, using tables of inputs and expected results. It
 * also checks the language property's default and setter.
 */
#include "util/AlmenX.h"

#include <gtest/gtest.h>

namespace {

// The text is a UTF-16 literal so that full-width and Arabic-Indic digits can be written directly.
struct TParseCase
{
    const char16_t* Text;
    int Expected;
};

} // namespace

TEST(AlmenX, EditIntegerKeepsDigitsAndALeadingMinus)
{
    // The cases fix these rules. Every character other than ASCII 0 to 9 is dropped. A minus
    // counts only as the very first character, so " -3" gives 3 and "1-2" gives 12. Results clamp
    // to the int range instead of wrapping: 2147483648 gives 2147483647, and -2147483649 gives the
    // minimum.
    const TParseCase Cases[] = {
        { u"-12", -12 },
        { u"1-2", 12 },
        { u"-1-2", -12 },
        { u"a5b6", 56 },
        { u"", 0 },
        { u"abc", 0 },
        { u" -3", 3 },
        { u"-", 0 },
        { u"-0", 0 },
        { u"007", 7 },
        { u"2147483647", 2147483647 },
        { u"2147483648", 2147483647 },
        { u"-2147483648", -2147483647 - 1 },
        { u"-2147483649", -2147483647 - 1 },
        { u"123456789012345678901234567890", 2147483647 },
        { u"-123456789012345678901234567890", -2147483647 - 1 },
        // Only "0" to "9" count: full-width and Arabic-Indic digits are dropped like letters.
        { u"1\uFF125", 15 },
        { u"\u0663\u0664", 0 },
    };
    const TAlmenX PF;
    for (const TParseCase& Case : Cases)
        EXPECT_EQ(PF.EditInteger(QString::fromUtf16(Case.Text)), Case.Expected)
            << QString::fromUtf16(Case.Text).toStdString();
}

TEST(AlmenX, EditPosIntegerDropsEveryMinus)
{
    // Every minus is dropped, so "-12" gives 12 and a very long negative run clamps to the int
    // maximum.
    const TParseCase Cases[] = {
        { u"-12", 12 },
        { u"007", 7 },
        { u"", 0 },
        { u"abc", 0 },
        { u"a5b6", 56 },
        { u"2147483648", 2147483647 },
        { u"-123456789012345678901234567890", 2147483647 },
        { u"\uFF19", 0 },
    };
    const TAlmenX PF;
    for (const TParseCase& Case : Cases)
        EXPECT_EQ(PF.EditPosInteger(QString::fromUtf16(Case.Text)), Case.Expected)
            << QString::fromUtf16(Case.Text).toStdString();
}

TEST(AlmenX, EditByteIsLimitedTo255)
{
    // Digits are kept as in the other edits, with any minus dropped ("-5" gives 5), and the result
    // is clamped to 0..255.
    const TParseCase Cases[] = {
        { u"300", 255 },
        { u"-5", 5 },
        { u"12abc", 12 },
        { u"255", 255 },
        { u"256", 255 },
        { u"", 0 },
        { u"xyz", 0 },
        { u"0", 0 },
        { u"123456789012345678901234567890", 255 },
    };
    const TAlmenX PF;
    for (const TParseCase& Case : Cases)
        EXPECT_EQ(PF.EditByte(QString::fromUtf16(Case.Text)), Case.Expected)
            << QString::fromUtf16(Case.Text).toStdString();
}

TEST(AlmenX, GetExtTakesTheTextAfterTheLastDotOfTheName)
{
    // Only the last path segment, split on '/' or '\\', is searched for a dot, so "/home/a.b/hus"
    // has no extension. A trailing dot also gives an empty extension. The free function and the
    // member must agree on every case.
    const struct
    {
        const char* FileName;
        const char* Expected;
    } Cases[] = {
        { "a.b.bmp", "bmp" },
        { "hus", "" },
        { "FOTO.JPG", "JPG" },
        { "/home/anna/.local/hus.bmp", "bmp" },
        { "/home/a.b/hus", "" },
        { "C:\\Vimlo\\a.b\\hus", "" },
        { "C:\\Vimlo\\a.b\\hus.Ico", "Ico" },
        { "mappe.d/billede.jpeg", "jpeg" },
        { "hus.", "" },
        { "", "" },
        { "/", "" },
    };
    const TAlmenX PF;
    for (const auto& Case : Cases) {
        EXPECT_EQ(GetExt(QString::fromUtf8(Case.FileName)), QString::fromUtf8(Case.Expected))
            << Case.FileName;
        EXPECT_EQ(PF.GetExt(QString::fromUtf8(Case.FileName)), QString::fromUtf8(Case.Expected))
            << Case.FileName;
    }
}

TEST(AlmenX, SetExtReplacesTheExtensionAfterTheLastDotOrAddsOne)
{
    const struct
    {
        const char* FileName;
        const char* Ext;
        const char* Expected;
    } Cases[] = {
        { "/home/a.b/hus.bmp", "jpg", "/home/a.b/hus.jpg" },
        { "/home/a.b/hus", "ico", "/home/a.b/hus.ico" },
        { "hus.", "bmp", "hus.bmp" },
        { "a.b.c", ".jpg", "a.b.jpg" },
        { "hus", "pal", "hus.pal" },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(SetExt(QString::fromUtf8(Case.FileName), QString::fromUtf8(Case.Ext)),
            QString::fromUtf8(Case.Expected))
            << Case.FileName;
}

TEST(AlmenX, HasExtIgnoresCase)
{
    const struct
    {
        const char* FileName;
        const char* Ext;
        bool Expected;
    } Cases[] = {
        { "FOTO.JPG", "jpg", true },
        { "foto.jpg", "JPG", true },
        { "foto.jpg", ".jpg", true },
        { "foto.jpeg", "jpg", false },
        { "foto.jpg.bak", "jpg", false },
        { "/home/a.jpg/hus", "jpg", false },
        { "ikon.ICO", "ico", true },
        { "hus", "bmp", false },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(HasExt(QString::fromUtf8(Case.FileName), Case.Ext), Case.Expected)
            << Case.FileName << " " << Case.Ext;
}

TEST(AlmenX, SprogProperty)
{
    // A fresh TAlmenX starts in Danish.
    TAlmenX PF;
    EXPECT_EQ(PF.Sprog(), TSprog::Dansk);
    PF.SetSprog(TSprog::Engelsk);
    EXPECT_EQ(PF.Sprog(), TSprog::Engelsk);
}
