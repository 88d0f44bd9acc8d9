#pragma once

#include "bake/core/Bakery.h"
#include "bake/macro/Sources.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace bake {

/// A temporary folder in which a test writes sources and bakes them.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string name = std::filesystem::temp_directory_path() / "plimbo_bake_XXXXXX";
        _root = mkdtemp(name.data());
    }
    ~Workshop() override { remove_all(_root); }

    /// Reads each text as the inside of a file a.xml, b.xml and so on, and gives the errors.
    std::vector<std::string> read(Reader& reader, const std::vector<std::string>& texts) const {
        std::vector<Path> files;
        for (const std::string& text : texts) {
            files.push_back(_root / (std::string(1, static_cast<char>('a' + files.size())) + ".xml"));
            writeFile(files.back(), "<source>" + text + "</source>");
        }
        return readSources(files, reader);
    }

    BakeReport run(const std::vector<Job>& jobs) const { return runJobs(jobs, Cache(_root / "cache"), asset("")); }
    Path asset(const Path& path) const { return _root / "assets" / path; }

    Path _root;
};

/// A source, the place that its error must name and a piece of the message.
struct Fault {
    std::string source;
    std::string place;
    std::string message;

    void expectIn(const std::vector<std::string>& errors) const {
        using testing::HasSubstr;
        EXPECT_THAT(errors, testing::ElementsAre(AllOf(HasSubstr(place + ": "), HasSubstr(message)))) << source;
    }
};

} // namespace bake
