/*
 * Expands small YAML texts and compares the outcome as one string, be it the resulting JSON or the
 * error message. The fixture's content folder supplies templates and pictures that the texts refer
 * to, among them two templates that include each other. Two tests are tables of short cases for
 * expressions and for mistakes; the others each follow one rule for merging, sharing or handing on
 * through templates.
 */
#include "pack/expand/Expander.h"

#include "pack/Content.h"
#include "pack/ContentFolder.h"
#include "pack/data/Yaml.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using Cases = std::vector<std::pair<std::string, std::string>>;

class Expanding : public testing::Test {
protected:
    /// The file's `value` or `nodes` as JSON with single quotes, or the error.
    std::string expand(const std::string& yaml) {
        // An error becomes the result, so a case that should succeed shows the message in its
        // failed comparison.
        try {
            const pack::Value file = pack::Expander::expandFile(content, pack::parseYaml(yaml, "test.yaml"));
            // A text that is a bare list, such as "- use: theme/card", comes back under nodes, so
            // one helper serves both forms.
            return pack::replaceAll(file[file.find("value") ? "value" : "nodes"].toJson(), "\"", "'");
        } catch (const pack::Error& error) {
            return error.what();
        }
    }

    ContentFolder folder{
        {"theme/words.yaml", "apple: emoji:red-apple"},
        {"theme/art/things/pencil-case.svg", "<svg/>"},
        {"theme/card.yaml", R"(
params: {word: required, text: $(upper(word)), extra: []}
node: {name: $word, Image: {a: 1, b: 2}, children: [{name: Box, children: [{name: Text, tag: $text}]}, $extra]})"},
        {"theme/loud-card.yaml", "{params: {word: cat}, use: ./card, text: $word!, hidden: true}"},
        {"theme/row.yaml", "{params: {item: required}, nodes: [{for: i in range(2), use: $item, i: $i}]}"},
        {"theme/egg.yaml", "node: {use: theme/hen}"},
        {"theme/hen.yaml", "node: {use: theme/egg}"},
    };
    // Has to follow folder, whose files must be on disk when the content is opened.
    pack::Content content{folder.path()};
};

TEST_F(Expanding, ExpressionsSurviveYamlBrackets) {
    // Each left side becomes the items of one list. The remainder takes the divisor's sign, so -1
    // % 3 is 2. spread(0, 4, 100) centres four places: (0 - 1.5) * 100 = -150. grid(4, 5, 3, 10,
    // 20) is the second of two items in the last row, which is centred by itself: x = (1 - 0.5) *
    // 10 = 5, y = -10. The fallback of default() is worked out only when needed, so 1 / 0 does no
    // harm beside a word that exists.
    const Cases cases = {
        {"$(1 + 2 * 3 - -1), $(7 // 2), $(-1 % 3), $(0.1 + 0.2), $(cos(90))", "8,3,2,0.3,0"},
        {"$(n > 2 ? 'big' : 'small'), $(1 if not n else 2), $(0 or n and 5)", "'big',2,5"},
        {"$w[0], $w[-1][0], $m.word, $m.word.svg, a $n. $$n", "'cat','e','cat','cat.svg','a 3. $n'"},
        {"$('cat' in w), $('x' not in w), $(w + [1] == ['cat', 'egg', 1])", "true,true,true"},
        {"$([upper(x) for x, i in w if i > 0]), $({a: n, 'b c': 1})", "['EGG'],{'a':3,'b c':1}"},
        {"$(default(m.say, 'x')), $(default(m.word, 1 / 0)), $(has(nobody.x))", "'x','cat',false"},
        {"$(fill('{Word}: {a word}?', w[1])), $(fill('{word}s', m))", "'Egg: an egg?','cats'"},
        {"$(chars('đỏ')), $(upper('đỏ')), $(slice('rabbit', 1, -2))", "['đ','ỏ'],'ĐỎ','abb'"},
        {"$(spread(0, 4, 100)), $(grid(0, 5, 3, 10, 20)), $(grid(4, 5, 3, 10, 20))", "-150,[-10,10],[5,-10]"},
        {"$(picture('Apple')), $(picture('pencil case')), $(picture('cat'))",
         "'emoji:red-apple','art/things/pencil-case.svg','emoji:cat'"},
        {"yes, no, on, n, true, '1', 007, ~, Where is it?", "'yes','no','on','n',true,'1','007',null,'Where is it?'"},
        {"{for: x, i in slice(w, 0, 2), value: $x$i/$count}, {splice: $w}", "'cat0/2','egg1/2','cat','egg'"},
        {"{for: [a in range(2), b in range(2)], let: {s: $(a + b)}, if: s != 1, value: $s, else: x}", "0,'x','x',2"},
        {"{A: {if: n == 0}, B: {if: n}, $w[0]: 1, <<: {for: x in w, k$x: $index}}",
         "{'B':{},'cat':1,'kcat':0,'kegg':1}"},
    };
    for (const auto& [items, expected] : cases) {
        // The YAML comment holds an unclosed quote and bracket, so the cases also show that
        // neither disturbs the expressions after it.
        EXPECT_EQ(expand("let: {n: 3, w: [cat, egg], m: {word: cat}}  # it's (odd\nvalue: [" + items + "]"),
                  "[" + expected + "]");
    }
}

TEST_F(Expanding, ChangesAreMergedOverATemplate) {
    // Image is merged key by key, so a stays 1 while b becomes 3. childrenFirst go before the
    // template's own children and children after them. The patch finds nodes by name at any depth:
    // Text inside Box, and A, which came in through extra.
    EXPECT_EQ(
        expand(R"(
- use: theme/card
  word: cat
  extra: [{name: A}, {name: B}]
  Image: {b: 3}
  children: [{name: Last}]
  childrenFirst: [{name: First}]
  patch:
    Text: {tag: new, after: {name: Next}}
    A: remove)"),
        "[{'name':'cat','Image':{'a':1,'b':3},'children':[{'name':'First'},"
        "{'name':'Box','children':[{'name':'Text','tag':'new'},{'name':'Next'}]},{'name':'B'},{'name':'Last'}]}]");
}

TEST_F(Expanding, OneUseDoesNotChangeAnotherThatSharesItsNodes) {
    // Both nodes take their children from the same shared list. The patch on the first must work
    // on a copy, or the second would show the tag as well.
    const std::string result = expand(R"(
let: {shared: [{name: A}]}
nodes:
  - {use: theme/card, word: a, extra: $shared, patch: {A: {tag: patched}, Box: remove}, Image: remove}
  - {name: b, children: $shared})");
    EXPECT_EQ(result,
              "[{'name':'a','children':[{'name':'A','tag':'patched'}]},{'name':'b','children':[{'name':'A'}]}]");
}

TEST_F(Expanding, AVariantHandsOnWhatItDoesNotDeclare) {
    // loud-card declares only word, so extra and Image pass through to card. Its own word reaches
    // card too, and its text, cat!, replaces card's default of CAT.
    EXPECT_EQ(expand("- {use: theme/loud-card, extra: {name: A}, Image: remove}"),
              "[{'name':'cat','children':[{'name':'Box','children':[{'name':'Text','tag':'cat!'}]},{'name':'A'}],"
              "'hidden':true}]");
}

TEST_F(Expanding, ALocalTemplateCanBeHandedToAnotherFileAndKeepsItsVariables) {
    // row.yaml knows nothing of dot or stem: the template is found, and $stem read, where dot was
    // written. The patch then reaches dot1, a name that exists only after the loop has run.
    EXPECT_EQ(expand(R"(
let: {stem: dot}
templates:
  dot: {params: {i: required}, node: {name: $stem$i}}
use: theme/row
item: dot
patch: {dot1: {hidden: true}})"),
              "[{'name':'dot0'},{'name':'dot1','hidden':true}]");
}

TEST_F(Expanding, MistakesNameTheirPlace) {
    const Cases cases = {
        {"\n- use: theme/card", "test.yaml:2: the template needs the parameter 'word'"},
        {"- use: theme/crad", "there is no template 'theme/crad'; did you mean 'theme/card'?"},
        {"- use: theme/egg", "content/theme/hen.yaml:1: the template 'theme/egg' includes itself\n"
                             "    used from content/theme/egg.yaml:1\n    used from test.yaml:1"},
        {"- {use: theme/card, word: [1]}", "content/theme/card.yaml:2: in \"$(upper(word))\": expected a text"},
        {"- {use: theme/card, word: a, patch: {Txet: {}}}", "no node 'Txet' to patch; did you mean 'Text'?"},
        {"{templates: {t: {params: {words: []}, nodes: []}}, use: t, wrods: []}", "did you mean 'words'?"},
        {"{let: {word: a}, value: $wrod}", "unknown variable 'wrod'; did you mean 'word'?"},
        {"value: $(1 +)", "expected a value at the end"},
        {"value: $([1][1])", "there is no 1 in [1]"},
        {"value: $(range(0, 1, 0))", "too long"},
        {"value: $(picture('zorp'))", "no picture shows 'zorp'"},
        {"a: 1\na: 2", "test.yaml:2: the key 'a' is given twice"},
        {"a: [1", "not valid YAML"},
    };
    for (const auto& [yaml, expected] : cases) {
        // A case that expands without a mistake returns JSON, which lacks the expected message and
        // so fails here.
        EXPECT_THAT(expand(yaml), HasSubstr(expected));
    }
}

} // namespace
