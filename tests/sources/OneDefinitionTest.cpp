/*
 * Runs the definition finder over the checkout's own sources, and over small sources written out
 * in the tests. checkout reads the files into memory with their paths, and namesIn reduces what
 * the finder returns to bare names in the order of the source. The small sources pin down which
 * types are named and which pairs of files count as a clash.
 */
#include "project/Folders.h"
#include "sources/Definitions.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sources {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

std::vector<std::string> namesIn(std::string_view source) {
    std::vector<std::string> names;
    for (const Definition& definition : typeDefinitions(source)) {
        names.push_back(definition.name);
    }
    return names;
}

// Throws if one of the four folders is missing, since the iterator is made without an error code.
std::vector<SourceFile> checkout() {
    namespace fs = std::filesystem;
    const fs::path root = project::sourceFolder();
    std::vector<SourceFile> files;
    for (const char* folder : {"src", "tools", "tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                // Paths are made relative and given forward slashes because programs are told
                // apart by prefixes such as "tests/".
                files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
            }
        }
    }
    return files;
}

// Two classes of one name in one namespace link without a word, and then one lesson runs with the other's inline
// functions and vtable. The compiler sees one file at a time, so this looks at them all.
TEST(OneDefinition, NoTwoFilesOfAProgramDefineOneName) {
    const std::vector<SourceFile> files = checkout();
    std::vector<std::string> names;
    for (const SourceFile& file : files) {
        for (std::string& name : namesIn(file.text)) {
            names.push_back(std::move(name));
        }
    }
    // Guards the check below: if no files were read or the finder saw no types, the list of
    // clashes would be empty and that check would pass for nothing.
    EXPECT_THAT(names, IsSupersetOf({"engine::Node", "lessons::DialogueLesson", "lessons::dialogue::Intro",
                                     "lessons::Starters01_01", "sources::Definition"}));
    EXPECT_THAT(oneDefinitionClashes(files), IsEmpty())
        << "Give each lesson's classes a namespace of the lesson's own.";
}

// Row::Nested and Global come last for a reason. If the brace in '{' were counted, or the
// apostrophe in 1'000 opened a literal that hid the closing brace, a Block scope would stay open
// and both names would be lost.
TEST(OneDefinition, NamesOnlyTheTypesThatHaveLinkage) {
    EXPECT_THAT(namesIn(R"(
        #define MAKE(name) struct name {};
        namespace lessons {
        class Tween;                                      // declared, not defined
        /* class Comment {}; */ // class Comment {};
        struct [[nodiscard]] alignas(8) Row final : public Base<int>, private Other { enum class Phase : int { A }; };
        template <class T, template <class> class U = Box> struct Holder { T value{}; };
        template <> struct Holder<Row> {};
        namespace dialogue::talk { inline namespace v1 { class SoundManager {}; } }
        namespace { class Helper {}; }
        namespace alias = dialogue;
        extern "C" { struct Plain { union { int a; }; }; }
        void f(struct Row* row) { struct Local {}; auto text = R"x(class Raw {};)x"; char c = '{'; int n = 1'000; }
        class Row::Nested {};
        }
        struct Global {};
    )"),
                ElementsAre("lessons::Row", "lessons::Row::Phase", "lessons::Holder", "lessons::Holder<Row>",
                            "lessons::dialogue::talk::v1::SoundManager", "lessons::Plain", "lessons::Row::Nested",
                            "Global"));
}

TEST(OneDefinition, AllowsOneNameInTwoNamespacesOrTwoPrograms) {
    const std::string lesson1 = "namespace lessons::starters0102 { class SoundManager {}; }";
    const std::string lesson2 = "namespace lessons::starters0103 { class SoundManager {}; }";
    // Writes the namespace of lesson1 as two nested ones, with the class on the fourth line, to
    // show that spelling makes no difference and that lines are counted.
    const std::string clash = "namespace lessons {\nnamespace starters0102 {\n\nclass SoundManager final {}; } }";
    // Fixture has no linkage and so cannot clash. Only Player can, which is why a clash of this
    // source with itself gives one line.
    const std::string test = "namespace lessons { namespace { struct Fixture {}; } struct Player {}; }";

    EXPECT_THAT(oneDefinitionClashes({{"src/a.cpp", lesson1}, {"src/b.h", lesson2}, {"src/c.h", "class Tween;"}}),
                IsEmpty());
    EXPECT_THAT(oneDefinitionClashes({{"src/a.cpp", lesson1}, {"src/b.cpp", clash}}),
                ElementsAre("lessons::starters0102::SoundManager in src/a.cpp:1 and src/b.cpp:4"));
    EXPECT_THAT(oneDefinitionClashes({{"tests/lessons/a.cpp", test}, {"tests/grade/b.cpp", test}}), IsEmpty());
    EXPECT_THAT(oneDefinitionClashes({{"tests/lessons/a.cpp", test}, {"tests/lessons/b.cpp", test}}),
                ElementsAre("lessons::Player in tests/lessons/a.cpp:1 and tests/lessons/b.cpp:1"));
    // A file in tests/support may be linked into any program, so it clashes with one in
    // tests/grade, although the two lie in different folders.
    EXPECT_THAT(oneDefinitionClashes({{"tests/support/a.cpp", test}, {"tests/grade/b.cpp", test}}), SizeIs(1));
    // Both definitions of X are found, as the condition itself is skipped, but a file is not
    // compared with itself.
    EXPECT_THAT(oneDefinitionClashes({{"src/a.cpp", "#if A\nstruct X {};\n#else\nstruct X {};\n#endif"}}), IsEmpty());
}

} // namespace
} // namespace sources
