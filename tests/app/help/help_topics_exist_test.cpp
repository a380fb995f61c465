// Every help topic the program opens is a page of help/, and every place inside a page
// that a topic points to ("Page.htm#Place") is marked in that page. The topics are read
// from the sources, so a window added with a new topic is checked without changing this
// test; the table below makes sure the reading finds the topics it must.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text without its // comments (which quote topics as examples), quotes respected.
std::string withoutComments(const std::string& text) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && (i == 0 || text[i - 1] != '\\'))
            quoted = !quoted;
        if (c == '\n')
            quoted = false;
        if (!quoted && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
            out += '\n';
            continue;
        }
        out += c;
    }
    return out;
}

// Each quoted "Name.htm" or "Name.htm#Place" in the code of the program's sources, with
// the files that name it.
std::map<std::string, std::set<std::string>> topicsInSources() {
    const std::regex topic(R"re("([A-Za-z0-9_\-]+\.htm(#[A-Za-z0-9_\-]+)?)")re");
    std::map<std::string, std::set<std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(DEBT_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::istringstream lines(withoutComments(readAll(entry.path())));
        for (std::string line; std::getline(lines, line);) {
            // Pages of the program's web site are no help topics.
            if (line.find("SitePage") != std::string::npos)
                continue;
            for (std::sregex_iterator it(line.begin(), line.end(), topic), end; it != end; ++it)
                found[(*it)[1].str()].insert(entry.path().filename().string());
        }
    }
    return found;
}

TEST(HelpTopics, EveryTopicTheProgramOpensIsAPageOfTheHelpFolder) {
    const auto topics = topicsInSources();
    const char* expected[] = {
        "Main_Window.htm",
        "About_Zelvane.htm",
        "Enter_Debt_Information.htm",
        "Enter_Debt_Information.htm#Interest_Rates",
        "File_Menu.htm",
        "Reports_-_debt_Reduction_and_Timed_Debt_Elimination.htm",
        "Reports_-_Loan_Consolidation.htm",
        "Report_Preview.htm",
        "Printing.htm",
        "Temporary_Footer.htm",
        "Backup.htm",
        "Report_Preferences.htm",
        "Calc.htm",
    };
    for (const char* name : expected)
        EXPECT_TRUE(topics.count(name)) << name << " is no longer found in the sources";

    const fs::path help = fs::path(DEBT_SOURCE_DIR) / "help";
    // The one topic opened without its extension, which the help call adds.
    EXPECT_TRUE(fs::exists(help / "Appearance.htm"));
    for (const auto& [name, files] : topics) {
        const std::string where = *files.begin();
        const std::size_t hash = name.find('#');
        const std::string page = name.substr(0, hash);
        const fs::path file = help / page;
        ASSERT_TRUE(fs::exists(file))
            << "help/" << page << " is missing (opened in " << where << ")";
        if (hash == std::string::npos)
            continue;
        const std::string place = name.substr(hash + 1);
        const std::string text = readAll(file);
        EXPECT_TRUE(text.find("name=\"" + place + "\"") != std::string::npos ||
                    text.find("id=\"" + place + "\"") != std::string::npos)
            << page << " has no place \"" << place << "\" (opened in " << where << ")";
    }
}

}  // namespace
