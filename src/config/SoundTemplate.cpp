/*
 * Builds the table that says, for each sound key, which files it plays and how. A row begins in
 * effect, voice or music, which all go through row for the paths and the common settings, or in
 * muted, which names no file. looped, blockedBy and pickedBy then wrap a finished row and return
 * it with one setting changed, so they can be nested. buildRows lists the fixed rows and lets
 * addPetCalls append the computed ones. Those take their keys from petCallKey, the same function
 * that callers use, so both sides spell them alike.
 */
#include "config/SoundTemplate.h"

#include <fmt/format.h>

#include <sstream>

namespace mirel {
namespace {

// The first two must match the playMode spellings in the header letter for letter. A misspelt mode
// raises no error here, it merely counts as plain random.
constexpr char kInOrder[] = "Order";
constexpr char kNeverTwice[] = "NoRepetitionRandom";
constexpr char kPlainRandom[] = "";

/// `names` are those of files in sound/, with spaces between them.
SoundTemplate row(std::string key, std::string type, const std::string& names)
{
    // Duration, delay, loop and blockKeys keep the struct's defaults: the sound starts at once,
    // plays once to its own end and is refused on account of no other key.
    SoundTemplate sound;
    sound.key = std::move(key);
    sound.type = std::move(type);
    sound.playMode = kNeverTwice;
    // The struct's own default is 0, so without this line every row made here would carry no
    // volume.
    sound.volume = 1.f;

    // Reading by words skips runs of spaces, so extra blanks in the list make no empty paths. A
    // list without words leaves files empty, which marks the key as silent.
    std::istringstream words(names);
    // The colon is put before every path but the first, so none is left over at either end.
    // "Mirel_019 Mirel_020" becomes "sound/Mirel_019.mp3:sound/Mirel_020.mp3".
    for (std::string name; words >> name;)
        sound.files += fmt::format("{}sound/{}.mp3", sound.files.empty() ? "" : ":", name);
    return sound;
}

// effect, voice and music differ only in the type that they pass on. Any of them accepts several
// names, of which one is picked for each play, as with the three files of "Common:035".
SoundTemplate effect(std::string key, const std::string& names)
{
    return row(std::move(key), "SFX", names);
}

SoundTemplate voice(std::string key, const std::string& names)
{
    return row(std::move(key), "VO", names);
}

SoundTemplate music(std::string key, const std::string& names)
{
    return row(std::move(key), "BGM", names);
}

// Bypasses row, so volume stays 0 and files stays empty. The key still exists in the table, and
// asking for it finds a row instead of nothing.
SoundTemplate muted(std::string key, std::string type)
{
    SoundTemplate sound;
    sound.key = std::move(key);
    sound.type = std::move(type);
    return sound;
}

// Takes the row by value and returns it, as do the two helpers below, so a call can wrap another
// directly inside the list of rows.
SoundTemplate looped(SoundTemplate sound)
{
    sound.loop = true;
    return sound;
}

// Replaces blockKeys and does not append to it, so several keys belong in one call, joined by
// commas. A row that names its own key, such as "Common:popup", cannot overlap itself: a second
// request is refused while the first still plays.
SoundTemplate blockedBy(std::string keys, SoundTemplate sound)
{
    sound.blockKeys = std::move(keys);
    return sound;
}

// Overrides the mode that row has set, so it has to wrap the finished row from outside. It makes a
// difference only where a key has several files, as "Common:048" does with six that play in order.
SoundTemplate pickedBy(std::string playMode, SoundTemplate sound)
{
    sound.playMode = std::move(playMode);
    return sound;
}

// Adds four voice rows for each of the seven pets, 28 in all. A further pet needs one more pair
// here and four files numbered from 001.
void addPetCalls(std::vector<SoundTemplate>& rows)
{
    constexpr int kCallsPerPet = 4;
    // The first name goes into the key and the second into the file name. They differ for one pet:
    // "Common:kitty_001" plays sound/cat_001.mp3.
    constexpr std::pair<const char*, const char*> kPetsAndFiles[] = {
        {"unicorn", "unicorn"}, {"sheep", "sheep"},       {"cow", "cow"},     {"dog", "dog"},
        {"kitty", "cat"},       {"elephant", "elephant"}, {"mouse", "mouse"},
    };

    for (const auto& [pet, file] : kPetsAndFiles) {
        for (int call = 1; call <= kCallsPerPet; ++call) {
            // For sheep and call 2 this gives the key "Common:sheep_002" and the file
            // sound/sheep_002.mp3. The file number is padded in the same way as the one that
            // petCallKey makes.
            rows.push_back(voice(petCallKey(pet, call), fmt::format("{}_{:03}", file, call)));
        }
    }
}

// The number in a key need not be that of its file: "Common:003" plays Common_004. Look the file
// up here and do not derive it from the key.
std::vector<SoundTemplate> buildRows()
{
    // Several keys may share one file and still be blocked apart. The six "Effect:deco" keys all
    // play Common_017, but each names only itself as a blocker, so deco001 does not hold back
    // deco002.
    std::vector<SoundTemplate> rows{
        effect("Common:button", "button"),
        effect("Common:button1", "button1"),
        effect("Common:camera", "camera"),
        effect("Common:close", "close"),
        blockedBy("Common:popup", effect("Common:popup", "popup")),

        looped(effect("Common:001", "Common_001")),
        effect("Common:002", "Common_002"),
        effect("Common:003", "Common_004"),
        effect("Common:004", "Common_005"),
        effect("Common:005", "Common_006"),
        effect("Common:006", "Common_007"),
        effect("Common:007", "Common_083"),
        effect("Common:008", "Common_008"),
        effect("Common:009", "Common_009"),
        blockedBy("Common:010", effect("Common:010", "Common_010")),
        effect("Common:011", "Common_011"),
        effect("Common:012", "Common_012"),
        effect("Common:013", "Common_013"),
        blockedBy("Common:014", effect("Common:014", "Common_014")),
        effect("Common:015", "Common_015"),
        blockedBy("Common:016", effect("Common:016", "Common_016")),
        effect("Common:019", "Common_017"),
        effect("Common:020", "Common_019"),
        effect("Common:021", "Common_020"),
        muted("Common:022", "SFX"),
        effect("Common:023", "Common_023"),
        effect("Common:024", "Common_025"),
        effect("Common:025", "Common_027"),
        effect("Common:026", "Common_030"),
        voice("Common:027", "Mirel_018"),
        blockedBy("Common:060", effect("Common:028", "Common_060")),
        muted("Common:029", "SFX"),
        effect("Common:030", "Common_062"),
        effect("Common:031", "Common_064"),
        voice("Common:032", "Mirel_013"),
        voice("Common:033", "Mirel_004"),
        voice("Common:034", "Mirel_017"),
        voice("Common:035", "Mirel_001 Mirel_002 Mirel_003"),
        pickedBy(kPlainRandom, voice("Common:036", "Mirel_019 Mirel_020")),
        voice("Common:037", "Mirel_015"),
        voice("Common:038", "Mirel_016"),
        blockedBy("Common:071", effect("Common:039", "Common_071")),
        muted("Common:040", "VO"),
        muted("Common:041", "VO"),
        blockedBy("Common:078", effect("Common:042", "Common_078")),
        blockedBy("Common:080", effect("Common:043", "Common_080")),
        voice("Common:044", "Mirel_012"),
        voice("Common:045", "Mirel_014"),
        voice("Common:046", "quilla_003 quilla_002"),
        voice("Common:047", "quilla_001"),
        voice("Common:103", "Mirel_049"),
        pickedBy(kInOrder, voice("Common:048", "Mirel_023 Mirel_024 Mirel_025 Mirel_026 Mirel_027 Mirel_028")),
        voice("Common:049", ""),
        effect("Common:050", "Common_050"),
        looped(effect("Common:052", "Common_052")),
        effect("Common:054", "Common_054"),
        effect("Common:055", "Common_055"),
        effect("Common:056", "Common_090"),
        effect("Common:057", "Common_091"),
        effect("Common:058", "Common_100"),
        effect("Common:101", "Common_101"),
        effect("Common:102", "Common_102"),

        blockedBy("Effect:deco001", effect("Effect:deco001", "Common_017")),
        blockedBy("Effect:deco002", effect("Effect:deco002", "Common_017")),
        blockedBy("Effect:deco003", effect("Effect:deco003", "Common_017")),
        blockedBy("Effect:deco004", effect("Effect:deco004", "Common_017")),
        blockedBy("Effect:deco005", effect("Effect:deco005", "Common_017")),
        blockedBy("Effect:deco006", effect("Effect:deco006", "Common_017")),
        blockedBy("Effect:magic", effect("Effect:magic", "Common_018")),
        blockedBy("Effect:magic002", effect("Effect:magic002", "Common_018")),

        voice("Title:001", "voice_001"),
        voice("Title:002", "voice_002"),
        voice("Title:003", "voice_003"),
        voice("Title:004", "voice_004"),

        music("BGM:001", "BGM_001"),
        music("BGM:002", "BGM_002"),
        music("BGM:003", "BGM_003"),
        music("BGM:004", "BGM_004"),
        music("BGM:005", "BGM_005"),
        music("BGM:006", "BGM_006"),

        voice("P001:001", "Mirel_001 Mirel_002 Mirel_003 Mirel_019 Mirel_008 Mirel_005"),
        voice("P001:002", "Mirel_009 Mirel_006 Mirel_007 Mirel_004"),

        voice("P002:001", "Mirel_029"),
        voice("P002:002", "Mirel_005 Mirel_006 Mirel_016"),

        voice("P003:001", "Mirel_030"),
        voice("P003:002", "Mirel_031"),
        voice("P003:003", "Mirel_032"),
        voice("P003:004", "Mirel_031 Mirel_018"),
        effect("P003:005", "P003_005"),
        effect("P003:006", "P003_006"),

        voice("P004:001", "Mirel_033"),
        voice("P004:002", "Mirel_035"),
        voice("P004:003", "Mirel_034"),
        voice("P004:004", "Mirel_036"),
        voice("P004:005", "Mirel_010 Mirel_011"),
        voice("P004:006", ""),
        voice("P004:007", ""),
        effect("P004:008", "P004_008"),
        effect("P004:009", "P004_009"),
        effect("P004:010", "P004_010"),
        looped(effect("P004:011", "P004_011")),
        effect("P004:012", "P004_012"),
        effect("P004:013", "P004_013"),
        effect("P004:014", "P004_014"),
        effect("P004:015", "P004_015"),
        effect("P004:016", "P004_015"),
        effect("P004:017", "P004_017"),
        effect("P004:018", "P004_018"),
        effect("P004:019", "P004_019"),
        effect("P004:020", "P004_020"),
        effect("P004:021", "P004_015"),
        effect("P004:023", "P004_023"),
        looped(effect("P004:024", "P004_024")),
        effect("P004:025", "P004_025"),
        effect("P004:027", "P004_027"),
        effect("P004:029", "P004_029"),
        effect("P004:030", "P007_017"),
        effect("P004:031", "P004_031"),
        looped(effect("P004:032", "P004_032")),

        voice("P005:001", ""),
        voice("P005:002", "Mirel_009 Mirel_006 Mirel_004"),
        voice("P005:003", ""),
        effect("P005:004", "P005_004"),
        effect("P005:005", "P005_006"),
        effect("P005:006", "P005_006"),
        effect("P005:007", "P005_007"),
        effect("P005:008", "P005_008"),
        effect("P005:009", "P005_009"),
        effect("P005:010", "P005_010"),
        effect("P005:011", "P005_010"),
        effect("P005:012", "P005_004"),
        effect("P005:014", "P005_014"),
        effect("P005:015", "P007_017"),

        voice("P006:001", "Mirel_012"),
        voice("P006:002", "Mirel_009 Mirel_006 Mirel_004"),
        voice("P006:003", ""),
        voice("P006:004", "Mirel_037"),
        effect("P006:005", ""),
        effect("P006:006", "P006_006"),
        effect("P006:007", ""),
        effect("P006:008", "P004_029"),
        effect("P006:009", "P007_017"),

        voice("P007:001", "Mirel_038"),
        voice("P007:002", ""),
        voice("P007:003", ""),
        voice("P007:004", ""),
        effect("P007:005", "P007_005"),
        effect("P007:006", "P007_006"),
        effect("P007:007", "P007_006"),
        effect("P007:008", "P007_008"),
        effect("P007:009", "P007_009"),
        effect("P007:010", "P007_012"),
        effect("P007:011", "P007_011"),
        effect("P007:012", "P007_012"),
        effect("P007:013", "P007_013"),
        effect("P007:014", "P007_014"),
        looped(effect("P007:015", "P007_015")),
        effect("P007:016", "P007_016"),
        effect("P007:017", "P007_017"),
        effect("P007:018", "P007_018"),

        voice("P008:001", "Mirel_039"),
        voice("P008:002", ""),
        voice("P008:003", ""),

        voice("P009:001", "Mirel_040"),
        voice("P009:002", "Mirel_041 Mirel_040 Mirel_042"),
        voice("P009:003", "Mirel_042"),
        voice("P009:004", "Mirel_046 Mirel_047 Mirel_048"),
        voice("P009:005", "Mirel_043 Mirel_044 Mirel_045"),
        effect("P009:006", "button"),
        effect("P009:007", "P009_007"),
        effect("P009:008", "P009_008"),
        blockedBy("P009:009", effect("P009:009", "P009_009")),
        effect("P009:010", "P009_010"),
        effect("P009:011", "P009_011"),
        effect("P009:012", "P009_012"),
        effect("P009:014", "P009_014"),
        voice("P009:015", "Mirel_041"),
        voice("P009:016", "Mirel_015 Mirel_016 Mirel_017"),
    };
    // The pet keys carry a name before their number, so they do not collide with the numbered
    // "Common:" rows above.
    addPetCalls(rows);
    return rows;
}

} // namespace

void SoundTemplate::InitData()
{
    // Passes the function and not its result, so the rows are made only if ensureBuilt calls it.
    ConfigDataTemplate<SoundTemplate>::ensureBuilt(buildRows);
}

// Tells only whether the key has a row. Silent keys have one too, so a true result does not
// promise that anything will be heard.
bool hasSoundTemplateKey(std::string_view key)
{
    return ConfigDataTemplate<SoundTemplate>::Tem(key) != nullptr;
}

// Pads the number with zeros to three digits, so 2 becomes "002". The call is not checked against
// the range that addPetCalls fills, 1 to 4; hasSoundTemplateKey can tell whether the key exists.
std::string petCallKey(std::string_view pet, int call)
{
    return fmt::format("Common:{}_{:03}", pet, call);
}

} // namespace mirel
