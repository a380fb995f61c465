// A distributor's customization: the cipher of its texts, reading the machine key and the
// pictures beside the executable, and the writer distributors use.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/common/customization_cipher.h"
#include "app/common/customization_reader.h"
#include "app/common/customization_writer.h"
#include "app/common/quick_start.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using platform::RegRoot;
using testing_support::readFile;
using testing_support::writeFile;

// The stored forms are fixed strings rather than the output of EncipherCustomText. A change to the
// key, the byte conversion or the padding fails here even if enciphering and deciphering still
// agree with each other.
TEST(CustomizationCipherTest, StoredFormIsBase64OfTheXoredWindows1252Bytes) {
    // Worked out independently of the program, as a distributor's tool would.
    const struct {
        std::string text;
        std::string stored;
    } cases[] = {
        {"Acme Debt", "EBYCF1YlCQcl"},
        {"Zürich Débt – €5", "C4kdGxUJTCG4FxtS4EHsUA=="},  // ü é – € are single bytes
        {"é", "uA=="},
        {"", ""},
    };
    // Every case is checked in both directions, so each stored form must also decipher back to
    // exactly its text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app::EncipherCustomText(c.text), c.stored);
        EXPECT_EQ(app::DecipherCustomText(c.stored), c.text);
    }
}

TEST(CustomizationCipherTest, EveryLengthRoundTrips) {
    // Lengths 1 to 3 end in each kind of padding; the key repeats after 8 bytes.
    for (std::size_t n = 1; n <= 17; ++n) {
        // The lengths run from 1 to 17, so the remainder modulo 3 takes each of its three values
        // several times. Lengths above 8 and 16 also make the key wrap once or twice.
        const std::string text = std::string("Quorvale Quorvale!").substr(0, n);
        EXPECT_EQ(app::DecipherCustomText(app::EncipherCustomText(text)), text) << n;
    }
    // Characters without a Windows-1252 byte are stored as "?".
    EXPECT_EQ(app::DecipherCustomText(app::EncipherCustomText("Δ debt")), "? debt");
}

// Each value breaks a different base64 rule: a blank, a character outside the alphabet, a length
// that is not a multiple of four, padding in the middle, a character after padding, three pad
// characters, a final character that differs from the valid "uA==", a trailing line end, and an
// inner blank.
TEST(CustomizationCipherTest, ValuesThatAreNotBase64DoNotDecipher) {
    for (const char* stored : {"Acme Debt", "Acm!", "EBYCF1YlCQc", "EBYC=1Yl", "uA=A",
                               "u===", "uB==", "EBYCF1YlCQcl\n", "EBYC F1Y"}) {
        SCOPED_TRACE(stored);
        // A bad value yields nullopt rather than an empty string, so a caller can tell an unusable
        // value from a stored empty text.
        EXPECT_EQ(app::DecipherCustomText(stored), std::nullopt);
    }
    // A zero byte ends the text, as in a registry text.
    EXPECT_EQ(app::DecipherCustomText(app::EncipherCustomText(std::string("Ac\0me", 5))), "Ac");
}

class CustomizationReaderTest : public ::testing::Test {
  protected:
    // Each test starts with the program folder present, because ReadCustomization looks for the
    // picture files there and some tests write into it before any registry value exists.
    CustomizationReaderTest() { fs::create_directories(programFolder()); }
    // The folder is returned with a trailing slash, so the tests can append a file name directly,
    // as in programFolder() + "custIcon.ico", and compare the result with the paths the reader
    // returns.
    std::string programFolder() const { return (home.root() / "opt/zelvane").string() + "/"; }

    // Writes the customization key of the machine hive with `lines` as its values.
    void machineKey(const std::string& lines) {
        // The hive's folder is created before writing, so the first machineKey call of a test has
        // somewhere to put the file.
        fs::create_directories(fs::path(registry.hivePath(RegRoot::LocalMachine)).parent_path());
        // Each call rewrites the whole hive file. Values from an earlier loop case therefore never
        // reach the next one, and every case sees only the lines it passes.
        writeFile(registry.hivePath(RegRoot::LocalMachine),
                  "Windows Registry Editor Version 5.00\n\n"
                  "[HKEY_LOCAL_MACHINE\\Software\\Quorvale\\Zelvane\\CPN]\n" +
                      lines + "\n");
    }
    // Builds one .reg line holding a string value whose data is the enciphered text. This is the
    // only form the reader accepts for texts, as ValuesOfTheWrongKindOrCipherAreLeftEmpty shows.
    static std::string text(const char* name, const char* value) {
        return std::string("\"") + name + "\"=\"" + app::EncipherCustomText(value) + "\"\n";
    }
    // Reads through the same Registry object the tests write with, so setReadOnly and hivePath
    // apply to both sides.
    app::Customization read() { return app::ReadCustomization(registry, programFolder()); }

    testing_support::TempHome home;
    // home is declared before registry, so the TempHome is constructed first and already exists
    // when Registry::fromEnvironment runs.
    platform::Registry registry = platform::Registry::fromEnvironment();
};

// Only the lowest bit of a dword decides: 3 (binary 11) customises, 2 (binary 10) does not. A text
// or binary CN is ignored even when it holds 1.
TEST_F(CustomizationReaderTest, OnlyBitZeroOfAnIntegerCnCustomises) {
    const struct {
        const char* what;
        std::string cn;
        bool customised;
    } cases[] = {
        {"CN 1", "\"CN\"=dword:00000001\n", true},
        {"CN 3", "\"CN\"=dword:00000003\n", true},
        {"CN 2", "\"CN\"=dword:00000002\n", false},
        {"CN 0", "\"CN\"=dword:00000000\n", false},
        {"CN as text", "\"CN\"=\"1\"\n", false},
        {"CN as binary", "\"CN\"=hex:01,00,00,00\n", false},
        {"no CN", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // PN and HBR are written in every case, so the checks below show they are ignored whenever
        // CN does not customise.
        machineKey(c.cn + text("PN", "Acme Debt") + "\"HBR\"=dword:00000001\n");
        const app::Customization custom = read();
        EXPECT_EQ(custom.customised, c.customised);
        // IsCustomised must give the same answer as the full read for each form of CN.
        EXPECT_EQ(app::IsCustomised(registry), c.customised);
        EXPECT_EQ(custom.PN, c.customised ? "Acme Debt" : "");
        EXPECT_EQ(custom.HBR, c.customised);
    }
}

// Three states are tried in turn: no hive file, CN under the parent key instead of the CPN key,
// and a directory where the hive file should be. None of them may customise or report anything.
TEST_F(CustomizationReaderTest, MissingOrUnreadableKeyIsNotCustomisedAndNothingIsReported) {
    EXPECT_FALSE(read().customised);  // no machine hive at all
    fs::create_directories(fs::path(registry.hivePath(RegRoot::LocalMachine)).parent_path());
    writeFile(registry.hivePath(RegRoot::LocalMachine),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Quorvale\\Zelvane]\n\"CN\"=dword:00000001\n");
    EXPECT_FALSE(read().customised);  // CN in the wrong key
    fs::remove(registry.hivePath(RegRoot::LocalMachine));
    // With a directory at the hive path, the hive cannot be read as a file. Both entry points must
    // then treat the key as absent.
    fs::create_directories(registry.hivePath(RegRoot::LocalMachine));  // cannot be read
    EXPECT_FALSE(read().customised);
    EXPECT_FALSE(app::IsCustomised(registry));
}

// Unlike CN, the yes/no values are true for HSS 2 and SPV ffffffff, and SIP keeps the number as
// written, here 0.
TEST_F(CustomizationReaderTest, EveryValueIsReadAndMissingOnesKeepTheirDefaults) {
    machineKey("\"CN\"=dword:00000001\n" + text("PN", "Zürich Débt") +
               text("HP", "https://acme.example/") + text("KB", "https://acme.example/kb") +
               text("SP", "https://acme.example/help") + text("ACW", "https://acme.example/co") +
               text("APW", "https://acme.example/debt") + text("ASE", "help@acme.example") +
               text("ABC", "Licensed to Acme") + text("CRP", "AcmeCrash") +
               "\"HBR\"=dword:00000001\n\"HSS\"=dword:00000002\n\"SSC\"=dword:00000001\n"
               "\"SPN\"=dword:00000001\n\"SPV\"=dword:ffffffff\n\"SPI\"=dword:00000001\n"
               "\"SIP\"=dword:00000000\n");
    const app::Customization c = read();
    EXPECT_TRUE(c.customised);
    EXPECT_EQ(c.PN, "Zürich Débt");
    EXPECT_EQ(c.HP, "https://acme.example/");
    EXPECT_EQ(c.KB, "https://acme.example/kb");
    EXPECT_EQ(c.SP, "https://acme.example/help");
    EXPECT_EQ(c.ACW, "https://acme.example/co");
    EXPECT_EQ(c.APW, "https://acme.example/debt");
    EXPECT_EQ(c.ASE, "help@acme.example");
    EXPECT_EQ(c.ABC, "Licensed to Acme");
    EXPECT_EQ(c.CRP, "AcmeCrash");
    EXPECT_TRUE(c.HBR && c.HSS && c.SSC && c.SPN && c.SPV && c.SPI);
    EXPECT_EQ(c.SIP, 0);

    // Only CN: every item empty or false, the placement centred.
    machineKey("\"cn\"=dword:00000001\n");
    const app::Customization bare = read();
    EXPECT_TRUE(bare.customised);
    EXPECT_EQ(bare.PN, "");
    EXPECT_FALSE(bare.HBR || bare.HSS || bare.SPI);
    // 2 is SIP's value when the key does not hold it.
    EXPECT_EQ(bare.SIP, 2);
}

// Each wrong kind is tried on a different value: a plain text where a cipher is expected, a dword
// for a text, and texts for two numbers. The correctly enciphered KB shows that one bad value does
// not stop the others from being read.
TEST_F(CustomizationReaderTest, ValuesOfTheWrongKindOrCipherAreLeftEmpty) {
    machineKey(
        "\"CN\"=dword:00000001\n\"PN\"=\"Acme Debt\"\n\"HP\"=dword:00000001\n"
        "\"HBR\"=\"1\"\n\"SIP\"=\"3\"\n" +
        text("KB", "https://acme.example/kb"));
    const app::Customization c = read();
    EXPECT_TRUE(c.customised);
    EXPECT_EQ(c.PN, "");  // not enciphered
    EXPECT_EQ(c.HP, "");
    EXPECT_FALSE(c.HBR);
    EXPECT_EQ(c.SIP, 2);
    EXPECT_EQ(c.KB, "https://acme.example/kb");
}

// The pictures must be plain files beside the program. A directory with a picture's name is
// skipped, and nothing is named while the key is not customised, even when the files are present.
TEST_F(CustomizationReaderTest, PicturesAreNamedOnlyWhenCustomisedAndPresent) {
    writeFile(programFolder() + "custIcon.ico", "icon");
    writeFile(programFolder() + "custSplashBackground.jpg", "jpeg");
    fs::create_directories(programFolder() + "custLogo.jpg");  // a folder is no picture
    EXPECT_EQ(read().iconFile, "");                            // not customised
    machineKey("\"CN\"=dword:00000001\n");
    const app::Customization c = read();
    EXPECT_EQ(c.iconFile, programFolder() + "custIcon.ico");
    EXPECT_EQ(c.logoFile, "");
    EXPECT_EQ(c.splashBackgroundFile, programFolder() + "custSplashBackground.jpg");
}

// The hive starts with an unrelated key and value, to show that the writer merges into the
// existing file instead of replacing it.
TEST_F(CustomizationReaderTest, WriterStoresWhatTheReaderReadsAndKeepsTheRest) {
    fs::create_directories(fs::path(registry.hivePath(RegRoot::LocalMachine)).parent_path());
    writeFile(registry.hivePath(RegRoot::LocalMachine),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Other]\n\"Keep\"=dword:00000007\n");
    // Names are taken regardless of case ("pn"), an empty value stores an empty text, "0x" numbers
    // are hexadecimal, -1 is stored as the 32-bit dword ffffffff, and a backslash stays in the
    // text. An empty return means success.
    EXPECT_EQ(app::WriteCustomization(registry, {"CN=1", "pn=Zürich Débt – €5", "HP=", "SIP=0x3",
                                                 "HBR=-1", "CRP=Acme\\Logs"}),
              "");
    const app::Customization c = read();
    EXPECT_TRUE(c.customised);
    EXPECT_EQ(c.PN, "Zürich Débt – €5");
    EXPECT_EQ(c.HP, "");
    EXPECT_EQ(c.SIP, 3);
    EXPECT_TRUE(c.HBR);
    EXPECT_EQ(c.CRP, "Acme\\Logs");
    const std::string hive = readFile(registry.hivePath(RegRoot::LocalMachine));
    EXPECT_NE(hive.find("\"Keep\"=dword:00000007"), std::string::npos);
    // The hive holds the enciphered form, the same one EncipherCustomText gives.
    EXPECT_NE(hive.find("\"PN\"=\"" + app::EncipherCustomText("Zürich Débt – €5") + "\""),
              std::string::npos);
    EXPECT_NE(hive.find("\"HBR\"=dword:ffffffff"), std::string::npos);

    // A later run changes one value and leaves the others.
    EXPECT_EQ(app::WriteCustomization(registry, {"CN=2"}), "");
    EXPECT_FALSE(read().customised);
    EXPECT_EQ(app::WriteCustomization(registry, {"CN=1"}), "");
    EXPECT_EQ(read().PN, "Zürich Débt – €5");
}

// Each bad assignment follows a valid CN=1, and the hive file must still not exist afterwards. One
// bad item therefore refuses the whole list before anything is written. The two range cases lie
// just outside 32 bits: 2^32 and -2^31-1.
TEST_F(CustomizationReaderTest, WriterRefusesBadAssignmentsAndWritesNothing) {
    const struct {
        std::string assignment;
        std::string error;
    } cases[] = {
        {"PN", "'PN' is not NAME=VALUE"},
        {"XX=1", "unknown customization value 'XX'"},
        {"=1", "unknown customization value ''"},
        {"CN=yes", "invalid number 'yes' for CN"},
        {"CN=", "invalid number '' for CN"},
        {"SIP=1.5", "invalid number '1.5' for SIP"},
        {"SIP=4294967296", "invalid number '4294967296' for SIP"},
        {"SIP=-2147483649", "invalid number '-2147483649' for SIP"},
        {"HBR=0x-1", "invalid number '0x-1' for HBR"},
        {"HBR=0xZ", "invalid number '0xZ' for HBR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        EXPECT_EQ(app::WriteCustomization(registry, {"CN=1", c.assignment}), c.error);
        EXPECT_FALSE(fs::exists(registry.hivePath(RegRoot::LocalMachine)));
    }
    // With the machine hive read-only, the writer returns the error text instead of an empty
    // string and leaves no file behind.
    registry.setReadOnly(RegRoot::LocalMachine, true);
    EXPECT_EQ(app::WriteCustomization(registry, {"CN=1"}),
              "cannot write " + registry.hivePath(RegRoot::LocalMachine) + ": Access is denied.");
    EXPECT_FALSE(fs::exists(registry.hivePath(RegRoot::LocalMachine)));
}

// PN is used only once customised is true. The blanks around it are removed: "  Acme Debt "
// appears as "Acme Debt".
TEST(QuickStartTitleTest, CarriesTheTrimmedCustomisedName) {
    app::Customization custom;
    custom.PN = "  Acme Debt ";
    EXPECT_EQ(app::QuickStartTitle(custom), "Zelvane:");
    custom.customised = true;
    EXPECT_EQ(app::QuickStartTitle(custom), "Zelvane:Acme Debt");
}

}  // namespace
