/*
 * Holds an INI file in memory as preamble lines followed by ordered sections, each an ordered list
 * of entries and kept non-entry lines. The constructor reads the file through readRegularFile and
 * settingsText. Text goes through parse; bytes that are not settings text stay in unreadableBytes_
 * until save() keeps them as a side copy. Section and entry names match with equalsIgnoreCase.
 * Writes change only memory, and save() writes the text rebuilt by toText atomically.
 */
#include "platform/ini_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/regular_file.h"
#include "platform/safe_file_write.h"
#include "platform/settings_text.h"
#include "platform/text_compare.h"

namespace platform {
namespace {

// parse strips leading blanks before calling this, so an indented ";" or "#" line also counts as a
// comment.
bool isComment(const std::string& line) {
    return !line.empty() && (line[0] == ';' || line[0] == '#');
}

// A value must stay on its line: line breaks inside it would start new entries.
std::string oneLine(std::string text) {
    // For example, "a\r\nb" becomes "a  b": each break character becomes one blank, so the value
    // keeps its length.
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

}  // namespace

// A missing file leaves an empty store, and a refused one throws before anything is parsed.
IniFile::IniFile(std::string path) : path_(std::move(path)) {
    FileContent content = readRegularFile(path_);
    if (content.status == ReadStatus::Missing)
        return;
    if (content.status == ReadStatus::Refused)
        throw IniError(content.error);
    // An empty result from settingsText marks bytes that are not settings text. They are kept
    // untouched so that save() can preserve them before writing over the path.
    if (const std::optional<std::string> text = settingsText(content.bytes)) {
        parse(*text);
    } else {
        unreadableBytes_ = std::move(content.bytes);
    }
}

IniFile IniFile::fromText(const std::string& text) {
    IniFile f;
    f.parse(text);
    return f;
}

void IniFile::parse(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    // This stays null until the first header line, so earlier lines go to the preamble.
    Section* current = nullptr;
    while (std::getline(in, raw)) {
        // Every carriage return before the line break belongs to the line end (editors
        // and copies between systems double them): none is part of a value.
        while (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // Only leading blanks and tabs are stripped, and trailing ones stay: "  w = 5 " gives the
        // name "w " and the value " 5 ".
        std::size_t start = 0;
        while (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t'))
            ++start;
        const std::string line = raw.substr(start);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // "[Main] ; note" gives "Main", and "[Main" with no closing bracket gives "Main" as
            // well.
            const std::size_t close = line.find(']');
            const std::string name =
                line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            // A repeated header, in any case, reopens the first section of that name, so section
            // names stay unique ignoring case.
            current = findSection(name);
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        // Lines without '=' are kept as non-entry lines, in the section or the preamble, so that
        // toText writes them back.
        if (isComment(line) || line.find('=') == std::string::npos) {
            if (current) {
                current->lines.push_back({false, line, {}});
            } else {
                preamble_.push_back(line);
            }
            continue;
        }
        if (!current)
            continue;  // an entry outside any section cannot be read back
        const std::size_t eq = line.find('=');
        // The split is at the first '=': "path=a=b" gives the name "path" and the value "a=b",
        // both untrimmed.
        current->lines.push_back({true, line.substr(0, eq), line.substr(eq + 1)});
    }
}

// Sections are separated by one blank line and written in stored order. Stripped leading blanks,
// carriage returns and blank lines are not reproduced.
std::string IniFile::toText() const {
    std::string out;
    for (const std::string& line : preamble_)
        out += line + "\n";
    bool first = true;
    for (const Section& section : sections_) {
        if (!first)
            out += "\n";
        first = false;
        out += "[" + section.name + "]\n";
        for (const Line& line : section.lines) {
            out += line.isEntry ? line.name + "=" + line.value + "\n" : line.name + "\n";
        }
    }
    return out;
}

// When the side copy succeeds, unreadableBytes_ is cleared, so later saves copy nothing again.
// When it fails, the path is left as it was.
bool IniFile::save(std::string* error) {
    if (unreadable()) {
        std::string why;
        const std::string copy = keepSideCopy(path_, "unreadable", unreadableBytes_, &why);
        if (copy.empty()) {
            if (error)
                *error = "The file cannot be read and no copy of it can be kept: " + why;
            return false;
        }
        keptCopy_ = copy;
        unreadableBytes_.clear();
    }
    return writeFileAtomically(path_, toText(), error);
}

// The first match wins. parse and writeString create a section only when none matches, so at most
// one section can match.
IniFile::Section* IniFile::findSection(const std::string& name) {
    for (Section& s : sections_) {
        if (equalsIgnoreCase(s.name, name))
            return &s;
    }
    return nullptr;
}

const IniFile::Section* IniFile::findSection(const std::string& name) const {
    for (const Section& s : sections_) {
        if (equalsIgnoreCase(s.name, name))
            return &s;
    }
    return nullptr;
}

// Names are matched exactly first (some names end with a blank on purpose); a name
// written by hand with blanks around it is found by its trimmed form.
std::ptrdiff_t IniFile::findLine(const Section& section, const std::string& name) {
    // With entries " Width " and "Height", a lookup of "width" fails the exact pass and finds "
    // Width " in the trimmed pass.
    const auto& lines = section.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isEntry && equalsIgnoreCase(lines[i].name, name)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    const std::string trimmed = trimBlanks(name);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isEntry && equalsIgnoreCase(trimBlanks(lines[i].name), trimmed)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

// The value comes back exactly as stored, including any surrounding blanks.
std::optional<std::string> IniFile::read(const std::string& section,
                                         const std::string& name) const {
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const std::ptrdiff_t i = findLine(*s, name);
    if (i < 0)
        return std::nullopt;
    return s->lines[static_cast<std::size_t>(i)].value;
}

std::string IniFile::readString(const std::string& section, const std::string& name,
                                const std::string& defaultValue) const {
    return read(section, name).value_or(defaultValue);
}

// A new section or entry takes its name through oneLine. An existing entry keeps its stored name
// and gets only the new value.
void IniFile::writeString(const std::string& section, const std::string& name,
                          const std::string& value) {
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back({oneLine(section), {}});
        s = &sections_.back();
    }
    if (const std::ptrdiff_t i = findLine(*s, name); i >= 0) {
        s->lines[static_cast<std::size_t>(i)].value = oneLine(value);
        return;
    }
    s->lines.push_back({true, oneLine(name), oneLine(value)});
}

bool IniFile::sectionExists(const std::string& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const std::string& section, const std::string& name) const {
    return read(section, name).has_value();
}

// Only the entry that findLine picks is removed, so the exact match comes before a trimmed one.
void IniFile::deleteKey(const std::string& section, const std::string& name) {
    Section* s = findSection(section);
    if (!s)
        return;
    const std::ptrdiff_t i = findLine(*s, name);
    if (i >= 0)
        s->lines.erase(s->lines.begin() + i);
}

// This drops the section with all its kept comment lines. Section names are unique, so returning
// after the first match misses none.
void IniFile::eraseSection(const std::string& section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (equalsIgnoreCase(it->name, section)) {
            sections_.erase(it);
            return;
        }
    }
}

// Names come in file order, with their stored spelling.
std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

}  // namespace platform
