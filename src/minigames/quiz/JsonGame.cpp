/*
 * Turns the service's JSON text into a JsonGame. JsonGame::parse checks the text against the
 * engine's limits, parses it into a tree and hands the root to a Reader. The overload of read that
 * fits the target then takes over: a record asks for its keys through field, which looks each up
 * with findKey and wraps the value in a new Reader, so the descent follows the nesting of the
 * structs. Trouble at any depth leaves as an exception, and a partly filled game is never
 * returned.
 */
#include "minigames/quiz/JsonGame.h"

#include "engine/assets/jsonLimits.h"

#include <nlohmann/json.hpp>

namespace lessons {
namespace {

using Json = nlohmann::json;

// Both limits are inclusive and hold for one list or one text, not for the document as a whole:
// 200 items pass and 201 throw.
constexpr std::size_t kMaxListLength = 200;
constexpr std::size_t kMaxTextBytes = 2000;

/// The exact key wins over one in another letter case.
const Json* findKey(const Json& object, std::string_view key) {
    // This is also the type check for records: a string where a point belongs is refused when its
    // first key is looked up.
    if (!object.is_object()) {
        throw std::runtime_error(concat("a ", object.type_name(), " stands where a record should"));
    }
    if (const auto exact = object.find(key); exact != object.end()) {
        return &*exact;
    }
    const std::string wanted = lowerCase(key);
    for (const auto& [name, value] : object.items()) {
        if (lowerCase(name) == wanted) {
            return &value;
        }
    }
    return nullptr;
}

/// One value of the document, to be read into a field of any type. Null leaves the field as it is.
class Reader {
public:
    explicit Reader(const Json& json) : json_(json) {}

    template <class T>
    void into(T& value) const {
        if (!json_.is_null()) {
            read(value);
        }
    }

private:
    template <class T>
    void field(std::string_view key, T& value) const {
        if (const Json* found = findKey(json_, key)) {
            Reader(*found).into(value);
        }
    }

    /// Services are loose about quoting numbers, so either form serves for both.
    std::string text() const { return json_.is_number() ? json_.dump() : json_.get<std::string>(); }

    template <class Number>
    Number checked(std::optional<Number> number) const {
        // The number 12 and the string "12" both arrive here as the text 12; a text that does not
        // parse is quoted in the error.
        if (!number) {
            throw std::runtime_error(concat("\"", text(), "\" is not the number that its key needs"));
        }
        return *number;
    }

    void read(std::string& value) const {
        value = text();
        if (value.size() > kMaxTextBytes) {
            throw std::length_error(concat("a text is longer than ", kMaxTextBytes, " bytes"));
        }
    }
    // A flag gets no such leniency as numbers do: get throws for 1 or "true".
    void read(bool& value) const { value = json_.get<bool>(); }
    void read(int& value) const { value = checked(parseInt(text())); }
    void read(float& value) const { value = checked(parseFloat(text())); }

    template <class T>
    void read(List<T>& list) const {
        if (json_.size() > kMaxListLength) {
            throw std::length_error(concat("a list has more than ", kMaxListLength, " items"));
        }
        // A string or an object can pass the size check above, but get_ref throws for whatever is
        // not an array.
        for (const Json& item : json_.get_ref<const Json::array_t&>()) {
            // The element is appended before it is read, so a null item still takes its place with
            // default values, and the indices after it stay those of the document.
            Reader(item).into(list.emplace_back());
        }
    }

    void read(Vec3& point) const {
        field("x", point.x);
        field("y", point.y);
        field("z", point.z);
    }

    void read(ActionTrueFalse& action) const {
        field("Action", action.Action);
        field("TargetPos", action.TargetPos);
    }

    void read(Character& character) const {
        field("Name", character.Name);
        field("Index", character.Index);
        field("LocalPos", character.LocalPos);
        field("ActionTrue", character.ActionTrue);
        field("ActionFalse", character.ActionFalse);
    }

    void read(Selectionn& selection) const {
        field("Index", selection.Index);
        field("Image", selection.Image);
        field("LocalPos", selection.LocalPos);
    }

    void read(Answer& answer) const {
        field("LocalPos", answer.LocalPos);
        field("ImageAns", answer.ImageAns);
        field("AudioAns", answer.AudioAns);
        field("TextAns", answer.TextAns);
        field("Value", answer.Value);
    }

    void read(Question& question) const {
        field("Id", question.Id);
        field("LocalPos", question.LocalPos);
        field("ImageQues", question.ImageQues);
        field("AudioQues", question.AudioQues);
        field("TextQues", question.TextQues);
        field("TrueOrFalse", question.TrueOrFalse);
        field("Answers", question.Answers);
        field("Selections", question.Selections);
        field("Characters", question.Characters);
    }

    void read(Wave& wave) const {
        field("AudioQues", wave.AudioQues);
        field("Questions", wave.Questions);
    }

    void read(JsonGame& game) const {
        field("Ctype", game.Ctype);
        field("ImageBg", game.ImageBg);
        field("AudioGuide", game.AudioGuide);
        field("AudioBg", game.AudioBg);
        field("VolumeAudioBg", game.VolumeAudioBg);
        field("VideoBg", game.VideoBg);
        field("IsEnglish", game.IsEnglish);
        field("Waves", game.Waves);
    }

    // Not owned: the tree must outlive its readers. It does, as a local of JsonGame::parse, and
    // the game keeps copies only.
    const Json& json_;
};

} // namespace

JsonGame JsonGame::parse(std::string_view text) {
    if (const auto excess = engine::excessOfJson(text)) {
        throw std::length_error(*excess);
    }
    const Json json = Json::parse(text);
    // One of the two keys is enough, even with a null value. A root that is no object already
    // throws inside findKey.
    if (findKey(json, "Ctype") == nullptr && findKey(json, "Waves") == nullptr) {
        throw std::runtime_error("it has neither a game type nor waves");
    }
    JsonGame game;
    Reader(json).into(game);
    return game;
}

} // namespace lessons
