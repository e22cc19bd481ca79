#include "engine/util/Base64.h"
#include "engine/util/Clock.h"
#include "engine/util/Digest.h"
#include "engine/util/Format.h"
#include "engine/util/Strings.h"
#include "engine/util/Utf.h"

namespace engine {
namespace {

TEST(DateTimes, CountTicksFromYearOneAndStopAtTheCalendarsEnds) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2025, 4, 15).DayOfWeek(), 2);
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001/01/01 00:00:00");
    EXPECT_EQ(DateTime().AddDays(1e30).ToString("yyyy年M月d日 H:mm:ss.fff"), "9999年12月31日 23:59:59.999");
    EXPECT_EQ(ManualClock(DateTime(1970, 1, 1, 9, 0, 1)).UtcNow().ToUnixMilliseconds(), 1000);
}

TEST(DateTimes, ParseTheCommonFormsAndNothingImpossible) {
    const std::pair<const char*, DateTime> good[] = {
        {"2024-02-29 04:05:06", {2024, 2, 29, 4, 5, 6}},
        {" 2024/2/9 4:05 ", {2024, 2, 9, 4, 5}},
        {"2024.02.09", {2024, 2, 9}},
        {"2024-02-09T04:05:06.5+09:00", DateTime(2024, 2, 9, 4, 5, 6).AddSeconds(0.5)},
    };
    for (const auto& [text, time] : good) {
        EXPECT_EQ(DateTime::Parse(text), time) << text;
    }
    for (const char* const text : {"", "0", "2023-02-29", "0000-00-00 00:00:00", "2024-01-01 24:00", "2024-01-01 x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(NumberedFormats, WriteEachStyle) {
    const std::tuple<const char*, FormatArgument, const char*> cases[] = {
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:00}", 123, "123"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:#,0}円", 999, "999円"},
        {"{0:f1}", 0.15f, "0.2"},
        {"{0:f1}", -0.04, "0.0"},
        {"{0:F0}", 2.5, "3"},
        {"{0:0.0#}", 1.5, "1.5"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 2.0f, "2"},
        {"{0:X2}", 10, "0A"},
        {"{0,3}|{0,-3}|", "猫", "  猫|猫  |"},
        {"{{{0}}}", 1, "{1}"},
        {"{0:M/d HH:mm}", DateTime(2025, 4, 5, 6), "4/5 06:00"},
    };
    for (const auto& [pattern, argument, text] : cases) {
        EXPECT_EQ(Format(pattern, argument), text) << pattern;
    }
}

TEST(NumberedFormats, LeaveBadPlacesAndArgumentsAlone) {
    EXPECT_EQ(Format("{1} {x} {-1} {} {0} {", "{0}"), "{1} {x} {-1} {} {0} {");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Utf, NeverCutsACharacterAndSurvivesBadBytes) {
    EXPECT_EQ(Utf16Length("aé猫🐈"), 5);
    EXPECT_EQ(TruncateUtf16("a猫🐈", 3), "a猫");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé猫🐈")), "aé猫🐈");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF\xE7z\xF0"), U"\uFFFD\uFFFDz\uFFFD");
}

TEST(Encodings, MatchThePublishedVectors) {
    EXPECT_EQ(Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* const text : {"Zg=", "Z=g=", "Z!g="}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
    // The phrase marks of our texts are left out of an address.
    EXPECT_EQ(EscapeUrl("a b&\u200b猫~"), "a%20b%26%E7%8C%AB~");
}

} // namespace
} // namespace engine
