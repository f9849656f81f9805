#include "FaceAvailability.h"
#include "FontConfigAhead.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

namespace {

// The faces the test machine has from its font packages (IPA, Liberation).
TEST(FaceAvailability, FindsAFamilyByAnyOfItsNamesButNotAnAlias)
{
    ReadFontConfigAhead();
    ASSERT_TRUE(AwaitFontConfig());
    ASSERT_TRUE(AwaitFontConfig());  // a second wait returns at once
    ASSERT_NE(FcConfigGetCurrent(), nullptr);

    const struct {
        const char* face;
        bool present;
    } cases[] = {
        {"Liberation Serif", true},
        {"liberation SERIF", true},          // case does not matter
        {"IPAPGothic", true},
        {"IPA Pゴシック", true},             // the same font's Japanese name
        {"serif", false},                    // an alias the configuration resolves, no face
        {"Liberation", false},               // a prefix of a family
        {"No Such Face Anywhere", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemHasFace(wxString::FromUTF8(c.face)), c.present) << c.face;
    }
}

}  // namespace
