// The image file: its kind by name and its loading.
#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareMessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

// The kind comes from the file name's suffix, ignoring case, and folders in the path do not count.
// ModeCharacter still gives 'd' for "fw.bin.txt", which IsImageFileName refuses, and it gives 0
// for a name that is only ".bin".
TEST(firmware_Image, KindFollowsTheName)
{
    const struct {
        const char* path;
        bool image;
        char mode;
    } cases[] = {
        {"/tmp/ZEV_V1.6.0.bin", true, 'd'},
        {"/tmp/ZEV_V1.6.0.BIN", true, 'd'},
        {"/tmp/boot_V2.bld", true, 'b'},
        {"/tmp/fw.bin.bld", true, 'd'},        // ".bin" wins
        {"/tmp/.bin", true, 0},                // ".bin" at the start of the name
        {"/tmp/tools.bin/boot.bld", true, 'b'}, // folders do not count
        {"/tmp/readme.txt", false, 0},
        {"/tmp/fw.bin.txt", false, 'd'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirmwareImage::IsImageFileName(c.path), c.image) << c.path;
        EXPECT_EQ(FirmwareImage::ModeCharacter(c.path), c.mode) << c.path;
    }
}

TEST(firmware_Image, LoadsTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.bin");
    QByteArray content;
    // char(i * 7) wraps modulo 256, so all 5000 bytes follow a known repeating pattern.
    for (int i = 0; i < 5000; ++i)
        content.append(char(i * 7));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    FirmwareImage image;
    ASSERT_TRUE(image.Load(path));
    EXPECT_EQ(image.Data(), content);
    EXPECT_EQ(image.Size(), 5000);
    // A failed Load leaves Size at 0, not at the 5000 bytes loaded before.
    EXPECT_FALSE(image.Load(dir.filePath("missing.bin")));
    EXPECT_EQ(image.Size(), 0);
}

TEST(firmware_Image, UnreadableMessageShortensTheNameToThirtyCharacters)
{
    EXPECT_EQ(firmware::UnreadableImageText("/a/fw.bin"), "Unable to read binary file \"/a/fw.bin\".");
    const QString longPath = "/home/someone/firmware/releases/2024/ZEV_V1.6.0.bin";
    // ShortenedPath keeps the end of the file name and puts "..." in to make exactly 30
    // characters, while a short path appears unchanged in the message.
    const QString shortened = firmware::ShortenedPath(longPath, 30);
    EXPECT_EQ(shortened.size(), 30);
    EXPECT_TRUE(shortened.endsWith("ZEV_V1.6.0.bin"));
    EXPECT_TRUE(shortened.contains("..."));
}
