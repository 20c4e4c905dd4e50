/*
 * Reads one command a line, plays it and writes its answer as one line of JSON. RunScript wraps
 * the line in Words, from which Execute takes the command and its arguments before calling the
 * Playtest. Standard exceptions on the way become an answer with ok false, and the script goes on
 * with the next line. Only the Playtest carries state from one line to the next.
 */
#include "playtest/script.h"

#include "engine/core/numbers.h"
#include "playtest/playtest.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace {

using Json = nlohmann::ordered_json;

/// Hands out the words of a line. One with a blank in it stands in double quotes.
class Words {
public:
    // Keeps a view, so the line must outlive this object. The rest never begins with a blank,
    // which is why AtEnd need only test for empty.
    explicit Words(std::string_view line) : rest(line) { Trim(); }

    bool AtEnd() const { return rest.empty(); }

    std::string Next()
    {
        RequireMore();
        const bool isQuoted = rest.front() == '"';
        // Only a quote at the start of a word counts, and there is no escape for one inside. An
        // unquoted word ends at the next blank or at the end of the line, so npos below can only
        // mean an unclosed quote.
        const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(kBlanks), rest.size());
        if (end == std::string_view::npos)
            throw std::invalid_argument("a quote is not closed");
        // isQuoted counts as 1 here to step over the quotes. In `"a b" c` the closing one is at 4:
        // the word is 3 characters from 1, and 5 characters are then removed.
        const std::string word(rest.substr(isQuoted, end - isQuoted));
        rest.remove_prefix(end + isQuoted);
        Trim();
        return word;
    }

    // Fails on surplus words before the caller has acted on this one, so such a command leaves the
    // game untouched.
    std::string Last()
    {
        std::string word = Next();
        RequireEnd();
        return word;
    }

    // Keeps quotes and inner blanks as they stand, so a JSON record needs no quoting. Blanks at
    // the end are dropped, among them the carriage return of a CRLF line. Does not move on in the
    // line.
    std::string RestOfLine()
    {
        RequireMore();
        return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
    }

    void RequireEnd() const
    {
        if (!AtEnd())
            throw std::invalid_argument("too many arguments");
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    // With nothing but blanks left, npos is cut down to the size and the rest becomes empty.
    void Trim() { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size())); }

    void RequireMore() const
    {
        if (AtEnd())
            throw std::invalid_argument("an argument is missing");
    }

    std::string_view rest;
};

/// Without the digits that a float gains on its way to a double.
double Tidy(float value)
{
    // Four decimals: 0.1f would otherwise be written as 0.10000000149011612.
    return std::round(value * 1e4) / 1e4;
}

Json ToJson(const SeenObject& seen)
{
    Json json{{"name", seen.name},
              {"world", {Tidy(seen.world.x), Tidy(seen.world.y)}},
              {"screen", {Tidy(seen.screen.x), Tidy(seen.screen.y)}}};
    // Leaves out the key of an unset value, so a reader can tell "does not apply" from false or 0.
    const auto add = [&](const char* key, const auto& value) {
        if (value)
            json[key] = *value;
    };
    // Given as x, y, width and height, not as two corners.
    if (const auto& rect = seen.rect)
        json["rect"] = {Tidy(rect->min.x), Tidy(rect->min.y), Tidy(rect->Width()), Tidy(rect->Height())};
    add("text", seen.text);
    add("overflows", seen.overflows);
    add("sprite", seen.sprite);
    if (seen.fill)
        json["fill"] = Tidy(*seen.fill);
    add("gray", seen.gray);
    add("life", seen.life);
    add("maxLife", seen.maxLife);
    return json;
}

/// Null for a record that is absent, and its bare text for one that is not JSON. The answer is written out
/// recursively, so a record nested deeper than any the game writes is refused rather than taking the stack.
Json RecordToJson(const std::optional<std::string>& record)
{
    constexpr int kDeepest = 256;
    if (!record)
        return nullptr;
    // Tested first, because parse would throw on text that is not JSON.
    if (!Json::accept(*record))
        return Json(*record);
    return Json::parse(*record, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest)
            throw std::invalid_argument("the record is nested more than " + std::to_string(kDeepest) +
                                        " deep");
        // True keeps the value; the callback is there only to watch the depth.
        return true;
    });
}

TouchPhase ParsePhase(const std::string& word)
{
    if (word == "down")
        return TouchPhase::Began;
    if (word == "move")
        return TouchPhase::Moved;
    if (word == "up")
        return TouchPhase::Ended;
    throw std::invalid_argument('"' + word + "\" is not down, move or up");
}

Json Execute(Playtest& game, Words& words)
{
    Json answer{{"ok", true}};
    const std::string command = words.Next();
    if (command == "put") {
        const std::string key = words.Next();
        game.Put(key, words.RestOfLine());
    } else if (command == "boot") {
        words.RequireEnd();
        game.Boot();
    } else if (command == "step") {
        game.Step(ParseCount(words.Last()));
    } else if (command == "wait") {
        // Taken in a statement of its own: C++ leaves open the order in which a call's arguments
        // are evaluated, and words must come off from left to right.
        const std::string selector = words.Next();
        answer["frames"] = game.Wait(selector, ParseCount(words.Last()));
    } else if (command == "find") {
        // Set before the search, so that no match gives an empty array. The reference holds only
        // while the answer gains no other key, since ordered_json keeps its members in a vector.
        Json& objects = answer["objects"] = Json::array();
        for (const SeenObject& seen : game.Find(words.Last()))
            objects.push_back(ToJson(seen));
    } else if (command == "tap") {
        game.Tap(words.Last());
    } else if (command == "touch") {
        const TouchPhase phase = ParsePhase(words.Next());
        const float x = ParseFloat(words.Next());
        game.Touch(phase, {x, ParseFloat(words.Last())});
    } else if (command == "record") {
        answer["record"] = RecordToJson(game.CommittedRecord(words.Last()));
    } else if (command == "ads") {
        game.SetAds(ParseAdMode(words.Last()));
    } else if (command == "shot") {
        answer["batches"] = game.Shot(words.Last());
    } else if (command == "stats") {
        words.RequireEnd();
        const Playtest::Statistics stats = game.Stats();
        answer["frames"] = stats.frames;
        answer["objects"] = stats.objects;
        answer["created"] = stats.created;
        answer["errors"] = stats.errors;
    } else {
        throw std::invalid_argument("unknown command " + command);
    }
    return answer;
}

} // namespace

bool RunScript(Playtest& game, std::istream& commands, std::ostream& answers)
{
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        Words words(line);
        // Blank lines get no answer.
        if (words.AtEnd())
            continue;
        Json answer;
        try {
            // A failure undoes nothing: a wait that runs out has still played its frames.
            answer = Execute(game, words);
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", error.what()}};
            allSucceeded = false;
        }
        // Replacing malformed UTF-8 keeps dump from throwing out here, beyond the try. Line breaks
        // inside strings are escaped, so an answer stays on one line.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}
