/*
 * Starts the whole game from its main scene and watches the loading screen, both with the content
 * as it is and with one file spoiled. A spoiled file is put in place before the start, and the
 * failure text must name the file and the field so that its author can find the mistake. The last
 * test fails earlier, when the engine itself starts.
 */
#include "app/app_init.h"
#include "app/canvas_first_loading.h"
#include "engine/resources/resources.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct StartUpTest : testing::Test, TestEngine {
    bool IsLoading() const { return Canvas_FirstLoading::Instance().StartBg->IsActive(); }

    void Boot()
    {
        Instantiate(Resources::Template("Scenes/Main"));
        Step();
        EXPECT_TRUE(IsLoading());
        // Ends on success, on a failure or after 600 frames, so a start that hangs fails the test
        // instead of blocking it.
        for (int frame = 0; frame < 600 && IsLoading() && device.failure.empty(); ++frame)
            Step();
    }
};

TEST_F(StartUpTest, TheLoadingScreenGoesOnceItsBarIsFullAndTheMusicPlays)
{
    Boot();
    // An ASSERT, because the checks after it would only repeat a failed start in less telling
    // words.
    ASSERT_EQ(device.failure, "");
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(Canvas_FirstLoading::Instance().LoadingOver);
    EXPECT_EQ(device.frameRate, 60);
    EXPECT_EQ(AppInit::AppOpenID->size(), 36u);
    // The ambience has to start first and the music second; the entries are told apart by their
    // paths.
    ASSERT_EQ(audio.played.size(), 2u);
    EXPECT_THAT(audio.played[0].file, HasSubstr("ambience"));
    EXPECT_THAT(audio.played[1].file, HasSubstr("Musics"));
    EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(StartUpTest, AMalformedTableFailsWithItsFileAndField)
{
    // The row is valid JSON but lacks SoundBackground, and that is the field the message has to
    // name.
    AddResource("Config/output_json/lb_generalaudioconfig.json", R"([{"BGMPanelMain": "wagon_theme"}])");
    Boot();
    EXPECT_THAT(device.failure, HasSubstr("lb_generalaudioconfig"));
    EXPECT_THAT(device.failure, HasSubstr("SoundBackground"));
}

TEST_F(StartUpTest, AMalformedTemplateFailsWithItsFileAndField)
{
    // Here a field is one too many: the component does not know "speed", and an unknown field is
    // an error, not ignored.
    AddResource("Prefabs/Other/Item_Img_Token.json", R"({"components": {"Item_Img_Token": {"speed": 1}}})");
    Boot();
    EXPECT_THAT(device.failure, HasSubstr("Item_Img_Token.json"));
    EXPECT_THAT(device.failure, HasSubstr("speed"));
    // The loading screen stays up after a failure, so the player never gets into a half-loaded
    // game.
    EXPECT_TRUE(IsLoading());
}

TEST_F(StartUpTest, AFolderThatABakeLeftHalfDoneIsRefusedByName)
{
    // The marker's presence is enough to refuse the folder, and its text is carried into the
    // error.
    AddResource(".half-baked", "content/tables/weapons.py: weapon 6 (Cannon), price: -170 is below 0\n");
    try {
        Restart();
        // Reached only if Restart did not throw.
        FAIL() << "the engine started";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(" is half-baked"));
        EXPECT_THAT(error.what(), HasSubstr("weapons.py: weapon 6 (Cannon)"));
    }
}

} // namespace
