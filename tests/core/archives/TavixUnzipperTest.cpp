/*
 * Checks that an archive is unpacked into a folder beside it, bit by bit over the frames, and then
 * deleted and announced. Each test writes a real archive with libzip into the data folder, starts
 * Unzip, lets frames pass and looks at the files on disk. A test that waits for the announcement
 * has to call Listen before Unzip. The rest covers entries that lead out of the folder, broken
 * archives, the recognition of zip files and the single instance.
 */
#include "core/archives/TavixUnzipper.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct Entry {
    // A name that ends in a slash makes a folder, and its data is ignored.
    std::string name;
    std::string data;
    // The entry becomes a symbolic link, and data is the path it points to.
    bool isLink = false;
};

class TavixUnzipperTest : public EngineTest {
protected:
    std::string Archive(const std::string& fileName, const std::vector<Entry>& entries) {
        const std::string path = DataFolder() + "/" + fileName;
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const Entry& entry : entries) {
            if (entry.name.ends_with('/')) {
                zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
                continue;
            }
            // libzip doesn't copy the data here and reads it only in zip_close, so the entries
            // must live until then. The last argument, 0, leaves the memory with its owner.
            zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
            const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // A zip entry keeps its Unix mode in the upper 16 bits of the external attributes; the
            // link type there is what makes the entry a link.
            if (entry.isLink)
                zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
        }
        zip_close(archive);
        return path;
    }

    std::vector<std::string> Announced;

    void Listen() {
        TavixUnzipper::onUnzipComplete().Add(
            &m_Owner, [this](const std::string& path, const std::string& id) { Announced.push_back(path + "|" + id); });
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    Tracked m_Owner;
};

TEST_F(TavixUnzipperTest, UnpacksBesideTheArchiveWithoutItsTopFolderAndDeletesIt) {
    const std::string path = Archive("game.zip", {{"game/a.txt", "alpha"},
                                                  {"game/b/c.txt", "gamma"},
                                                  {"game/.hidden/x.txt", "x"},
                                                  {"__MACOSX/._a.txt", "resource"},
                                                  {"game/empty/", ""}});
    Listen();
    TavixUnzipper::Instance()->Unzip(path, "level-pack");
    ASSERT_TRUE(RunUntil([&] { return !Announced.empty(); }));

    // The folder is named for the archive, and the entries' own top folder is dropped:
    // "game/b/c.txt" lands in game/b/c.txt and not in game/game/b/c.txt.
    const fs::path folder = fs::path(DataFolder()) / "game";
    EXPECT_EQ(Read(folder / "a.txt"), "alpha");
    EXPECT_EQ(Read(folder / "b/c.txt"), "gamma");
    EXPECT_TRUE(fs::is_directory(folder / "empty"));
    EXPECT_FALSE(fs::exists(folder / "game"));
    EXPECT_FALSE(fs::exists(folder / ".hidden/x.txt"));
    EXPECT_FALSE(fs::exists(folder / "__MACOSX"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(Announced, testing::ElementsAre(path + "|level-pack"));
}

TEST_F(TavixUnzipperTest, WritesNothingOutsideItsFolder) {
    const fs::path outside = fs::path(DataFolder()) / "outside";
    fs::create_directories(outside);
    fs::create_directories(fs::path(DataFolder()) / "pack");
    fs::create_symlink(outside, fs::path(DataFolder()) / "pack/door");
    // Each entry but the last tries another way out: climbing up, climbing up behind the top
    // folder, an absolute path, a link that was on disk before, and a link that the archive
    // brings. Without its top folder "pack/../../escaped2.txt" climbs two levels from pack, so it
    // is looked for above the data folder. The last entry shows that the others don't stop the
    // unpacking.
    const std::string path = Archive("pack.zip", {{"../escaped.txt", "up"},
                                                  {"pack/../../escaped2.txt", "up"},
                                                  {"/tmp/absolute-escape.txt", "abs"},
                                                  {"door/through-link.txt", "link"},
                                                  {"shortcut", "../outside", true},
                                                  {"kept.txt", "kept"}});
    Listen();
    TavixUnzipper::Instance()->Unzip(path, "pack");
    ASSERT_TRUE(RunUntil([&] { return !Announced.empty(); }));

    EXPECT_EQ(Read(fs::path(DataFolder()) / "pack/kept.txt"), "kept");
    EXPECT_FALSE(fs::exists(fs::path(DataFolder()) / "escaped.txt"));
    EXPECT_FALSE(fs::exists(fs::path(DataFolder()).parent_path() / "escaped2.txt"));
    EXPECT_FALSE(fs::exists("/tmp/absolute-escape.txt"));
    EXPECT_TRUE(fs::is_empty(outside));
    // symlink_status looks at the link itself, where a plain exists would follow it to its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(DataFolder()) / "pack/shortcut")));
}

TEST_F(TavixUnzipperTest, SpreadsALargeFileOverFrames) {
    const std::string data(40000, 'z');
    const std::string path = Archive("big.zip", {{"big.bin", data}});
    const fs::path output = fs::path(DataFolder()) / "big/big.bin";
    TavixUnzipper::Instance()->Unzip(path, "big");

    std::vector<uintmax_t> sizes;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        sizes.push_back(fs::exists(output) ? fs::file_size(output) : 0);
    }
    // The first frame writes four blocks of 4096 bytes, the second five more, which makes 36864,
    // and the third the remaining 3136. After that the size stays.
    EXPECT_THAT(sizes, testing::ElementsAre(4 * 4096, 9 * 4096, 40000, 40000, 40000));
    EXPECT_EQ(Read(output), data);
}

TEST_F(TavixUnzipperTest, ABrokenArchiveIsKeptAndNotAnnounced) {
    const std::string path = DataFolder() + "/broken.zip";
    // The text starts with the two bytes by which IsZipFile knows a zip, so only opening it as an
    // archive shows that it is broken. The temporary stream closes at the end of the line, before
    // Unzip reads the file.
    std::ofstream(path) << "PK but nothing more";
    Listen();
    ExpectError("Cannot unzip");
    TavixUnzipper::Instance()->Unzip(path, "broken");
    Step(3);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(Announced.empty());
}

TEST_F(TavixUnzipperTest, RecognisesZipFilesByTheirFirstTwoBytes) {
    const std::string folder = DataFolder() + "/";
    // One byte is too short to hold the mark, and must count as no zip, just as a file that isn't
    // there.
    std::ofstream(folder + "one") << "P";
    std::ofstream(folder + "text") << "hello";
    EXPECT_TRUE(TavixUnzipper::IsZipFile(Archive("real.zip", {{"a", "b"}})));
    EXPECT_FALSE(TavixUnzipper::IsZipFile(folder + "one"));
    EXPECT_FALSE(TavixUnzipper::IsZipFile(folder + "text"));
    EXPECT_FALSE(TavixUnzipper::IsZipFile(folder + "missing"));
}

TEST_F(TavixUnzipperTest, KeepsOneInstance) {
    const Ref<TavixUnzipper> first = TavixUnzipper::Instance();
    EXPECT_EQ(first->Name(), "TavixUnzipper");
    ExpectError("-- Cannot create more than 1 instance of TavixUnzipper");
    // The second component is reported as an error, and Instance keeps to the first.
    GameObject::Create("Second")->AddComponent<TavixUnzipper>();
    EXPECT_EQ(TavixUnzipper::Instance(), first);
}

}  // namespace
