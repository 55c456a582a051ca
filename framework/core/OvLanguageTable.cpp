/*
 * Translates between language codes, locales and language names by means of fixed tables.
 * codeForLocale() reduces a system locale to one of the product's codes, and nativeName() turns
 * such a code into the name the language has for itself; each code the former can return has a row
 * in the latter's table, so a change to one calls for a look at the other. englishName() stands
 * apart: it takes ISO codes of two or three letters and returns English source text that still has
 * to be translated. The tables are constant, and lookups in the two arrays scan from the top.
 */
#include "OvLanguageTable.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>

namespace {

// One language of the product under the name its own speakers use. These names are not marked for
// translation, since they are meant to read the same whatever language the user interface is in.
// Both members point to string literals, so rows own nothing and need no cleanup.
struct NativeName
{
    // Either a bare language code such as "de" or language and region joined by an underscore such
    // as "zh_CN". It is compared as a whole and with case, so the spelling here is the one callers
    // have to use. Plain ASCII is expected, because the comparison reads it as Latin-1.
    const char* code;
    // UTF-8 bytes, decoded when a row is found. Many names lie outside ASCII, so this source has
    // to stay saved as UTF-8; in another encoding the decoded names would come out garbled.
    const char* name;
};

// Holds a row for each code that codeForLocale() can return, plus "zh_HK", which that method does
// not produce: a Hong Kong locale in traditional script becomes "zh_TW" there. Only Chinese is
// split by region; the other languages have a single row under the bare language code. A language
// added to codeForLocale() without a row here would still get a name, but the English one from Qt.
const NativeName kNativeNames[] = {
        {"zh_CN", "简体中文"}, {"zh_TW", "繁體中文"},    {"zh_HK", "繁體中文(HK)"}, {"en", "English"},
        {"de", "Deutsch"},     {"el", "Ελληνικά"},       {"fr", "Français"},        {"it", "Italiano"},
        {"es", "Español"},     {"pt", "Português"},      {"ru", "русский язык"},    {"ja", "日本語"},
        {"ko", "韓國語"},      {"ar", "العربية"},        {"sv", "svenska"},         {"th", "ไทย"},
        {"he", "עברית"},       {"bg", "български език"}, {"ca", "Català"},          {"cs", "česky"},
        {"da", "dansk"},       {"fi", "suomi"},          {"hu", "Magyar"},          {"is", "Íslenska"},
        {"nl", "Nederlands"},  {"no", "Norsk"},          {"pl", "polski"},          {"rm", "rumantsch grischun"},
        {"ro", "română"},      {"hr", "hrvatski"},       {"sk", "slovenčina"},      {"sq", "Shqip"},
        {"tr", "Türkçe"},      {"bo", "བོད་ཡིག"},
};

// One ISO language in both code lengths with its English name. A language with two three-letter
// codes takes two rows that repeat the two-letter code and the name: German stands once with "ger"
// and once with "deu". As the repeated rows carry the same name, it makes no difference to a
// two-letter lookup which of them comes first. Keep the names of such a pair alike when changing
// one.
struct IsoRow
{
    // The two-letter code in lower case, not unique in the table: "de", "el", "fr" and "zh" each
    // occur twice. Only codes of length two are compared with it, so an entry of another length
    // could not be found.
    const char* two;
    // The three-letter code in lower case, which differs from row to row. Apart from the four
    // languages listed twice, only the code given here is known: Czech is found as "cze" but not
    // as "ces", and Dutch as "dut" but not as "nld". Accepting such a second code takes a further
    // row with the same two-letter code and name.
    const char* three;
    // English source text. QT_TRANSLATE_NOOP leaves the string as it is at run time and only marks
    // it for the translation tools, under the context "Framework_LanguageName_String". Text and
    // context together are the key of a translation, so rewording a name here separates it from
    // the translations that already exist for the old wording.
    const char* name;
};

// First row: "not specified" (blanks); then ISO 639-1 with the ISO 639-2
// bibliographic codes, plus the terminology codes of German, Greek, French and Chinese.
// The first matching row wins.
const IsoRow kIsoRows[] = {
        {"  ", "   ", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Not Specified")},
        {"aa", "aar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afar")},
        {"ab", "abk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Abkhaz")},
        {"ae", "ave", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avestan")},
        {"af", "afr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Afrikaans")},
        {"ak", "aka", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Akan")},
        {"am", "amh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Amharic")},
        {"an", "arg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aragonese")},
        {"ar", "ara", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Arabic")},
        {"as", "asm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Assamese")},
        {"av", "ava", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Avaric")},
        {"ay", "aym", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Aymara")},
        {"az", "aze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Azerbaijani")},
        {"ba", "bak", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bashkir")},
        {"be", "bel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Belarusian")},
        {"bg", "bul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bulgarian")},
        {"bh", "bih", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bihari")},
        {"bi", "bis", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bislama")},
        {"bm", "bam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bambara")},
        {"bn", "ben", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bengali")},
        {"bo", "tib", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tibetan Standard")},
        {"br", "bre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Breton")},
        {"bs", "bos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Bosnian")},
        {"ca", "cat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Catalan")},
        {"ce", "che", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chechen")},
        {"ch", "cha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chamorro")},
        {"co", "cos", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Corsican")},
        {"cr", "cre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cree")},
        {"cs", "cze", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Czech")},
        {"cu", "chu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Old Church Slavonic")},
        {"cv", "chv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chuvash")},
        {"cy", "wel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Welsh")},
        {"da", "dan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Danish")},
        {"de", "ger", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German")},
        {"dv", "div", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Divehi")},
        {"de", "deu", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "German")},
        {"el", "ell", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek")},
        {"dz", "dzo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dzongkha")},
        {"ee", "ewe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ewe")},
        {"el", "gre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Greek")},
        {"en", "eng", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "English")},
        {"eo", "epo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Esperanto")},
        {"es", "spa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Spanish")},
        {"et", "est", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Estonian")},
        {"eu", "baq", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Basque")},
        {"fa", "per", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Persian")},
        {"ff", "ful", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fula")},
        {"fi", "fin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Finnish")},
        {"fj", "fij", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Fijian")},
        {"fo", "fao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Faroese")},
        {"fr", "fre", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French")},
        {"fr", "fra", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "French")},
        {"fy", "fry", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Western Frisian")},
        {"ga", "gle", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Irish")},
        {"gd", "gla", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Scottish Gaelic")},
        {"gl", "glg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Galician")},
        {"gn", "grn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Guaraní")},
        {"gu", "guj", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Gujarati")},
        {"gv", "glv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Manx")},
        {"ha", "hau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hausa")},
        {"he", "heb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hebrew")},
        {"hi", "hin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hindi")},
        {"ho", "hmo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hiri Motu")},
        {"hr", "hrv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Croatian")},
        {"ht", "hat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Haitian")},
        {"hu", "hun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Hungarian")},
        {"hy", "arm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Armenian")},
        {"hz", "her", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Herero")},
        {"ia", "ina", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingua")},
        {"id", "ind", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Indonesian")},
        {"ie", "ile", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Interlingue")},
        {"ig", "ibo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Igbo")},
        {"ii", "iii", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nuosu")},
        {"ik", "ipk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inupiaq")},
        {"io", "ido", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ido")},
        {"is", "ice", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Icelandic")},
        {"it", "ita", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Italian")},
        {"iu", "iku", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Inuktitut")},
        {"ja", "jpn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Japanese")},
        {"jv", "jav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Javanese")},
        {"ka", "geo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Georgian")},
        {"kg", "kon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kongo")},
        {"ki", "kik", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kikuyu")},
        {"kj", "kua", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kwanyama")},
        {"kk", "kaz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kazakh")},
        {"kl", "kal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kalaallisut")},
        {"km", "khm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Khmer")},
        {"kn", "kan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kannada")},
        {"ko", "kor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Korean")},
        {"kr", "kau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kanuri")},
        {"ks", "kas", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kashmiri")},
        {"ku", "kur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kurdish")},
        {"kv", "kom", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Komi")},
        {"kw", "cor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Cornish")},
        {"ky", "kir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kirghiz")},
        {"la", "lat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latin")},
        {"ln", "lin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lingala")},
        {"lb", "ltz", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luxembourgish")},
        {"lg", "lug", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luganda")},
        {"li", "lim", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Limburgish")},
        {"lo", "lao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lao")},
        {"lt", "lit", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Lithuanian")},
        {"lu", "lub", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Luba-Katanga")},
        {"lv", "lav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Latvian")},
        {"mg", "mlg", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malagasy")},
        {"mh", "mah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marshallese")},
        {"mi", "mao", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Māori")},
        {"mk", "mac", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Macedonian")},
        {"ml", "mal", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malayalam")},
        {"mn", "mon", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Mongolian")},
        {"mr", "mar", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Marathi")},
        {"ms", "may", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Malay")},
        {"mt", "mlt", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Maltese")},
        {"my", "bur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Burmese")},
        {"na", "nau", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nauru")},
        {"nb", "nob", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Bokmål")},
        {"nd", "nde", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "North Ndebele")},
        {"ne", "nep", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Nepali")},
        {"ng", "ndo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ndonga")},
        {"nl", "dut", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Dutch")},
        {"nn", "nno", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian Nynorsk")},
        {"no", "nor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Norwegian")},
        {"nr", "nbl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "South Ndebele")},
        {"nv", "nav", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Navajo")},
        {"ny", "nya", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chichewa")},
        {"oc", "oci", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Occitan")},
        {"oj", "oji", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ojibwa")},
        {"om", "orm", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oromo")},
        {"or", "ori", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Oriya")},
        {"os", "oss", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ossetian")},
        {"pa", "pan", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Panjabi")},
        {"pi", "pli", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pāli")},
        {"pl", "pol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Polish")},
        {"ps", "pus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Pashto")},
        {"pt", "por", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Portuguese")},
        {"qu", "que", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Quechua")},
        {"rm", "roh", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romansh")},
        {"rn", "run", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kirundi")},
        {"ro", "rum", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Romanian")},
        {"ru", "rus", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Russian")},
        {"rw", "kin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Kinyarwanda")},
        {"sa", "san", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sanskrit")},
        {"sc", "srd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sardinian")},
        {"sd", "snd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sindhi")},
        {"se", "sme", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Northern Sami")},
        {"sg", "sag", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sango")},
        {"si", "sin", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sinhala")},
        {"sk", "slo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovak")},
        {"sl", "slv", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Slovene")},
        {"sm", "smo", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Samoan")},
        {"sn", "sna", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Shona")},
        {"so", "som", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Somali")},
        {"sq", "alb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Albanian")},
        {"sr", "srp", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Serbian")},
        {"ss", "ssw", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swati")},
        {"st", "sot", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Southern Sotho")},
        {"su", "sun", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Sundanese")},
        {"sv", "swe", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swedish")},
        {"sw", "swa", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Swahili")},
        {"ta", "tam", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tamil")},
        {"te", "tel", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Telugu")},
        {"tg", "tgk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tajik")},
        {"th", "tha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Thai")},
        {"ti", "tir", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tigrinya")},
        {"tk", "tuk", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkmen")},
        {"tl", "tgl", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tagalog")},
        {"tn", "tsn", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tswana")},
        {"to", "ton", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tonga")},
        {"tr", "tur", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Turkish")},
        {"ts", "tso", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tsonga")},
        {"tt", "tat", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tatar")},
        {"tw", "twi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Twi")},
        {"ty", "tah", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Tahitian")},
        {"ug", "uig", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uighur")},
        {"uk", "ukr", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Ukrainian")},
        {"ur", "urd", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Urdu")},
        {"uz", "uzb", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Uzbek")},
        {"ve", "ven", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Venda")},
        {"vi", "vie", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Vietnamese")},
        {"vo", "vol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Volapük")},
        {"wa", "wln", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Walloon")},
        {"wo", "wol", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Wolof")},
        {"xh", "xho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Xhosa")},
        {"yi", "yid", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yiddish")},
        {"yo", "yor", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Yoruba")},
        {"za", "zha", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zhuang")},
        {"zh", "chi", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese")},
        {"zu", "zul", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Zulu")},
        {"zh", "zho", QT_TRANSLATE_NOOP("Framework_LanguageName_String", "Chinese")},
};

} // namespace

// Looks for an exact match in the product's own table first and asks Qt only when there is none.
// The result is therefore the native name for a listed code but an English one for others: "de"
// gives "Deutsch", while "uk" has no row and gives "Ukrainian". No failure is reported to the
// caller.
QString OvLanguageTable::nativeName(const QString& code)
{
    // Codes are unique in this table, so the order of the rows affects only how soon a match is
    // met, not which name comes back.
    for (const NativeName& row : kNativeNames) {
        // The whole code must agree, including case and region. "de_DE" does not match the row
        // "de" and goes on to the fallback, which answers "German" rather than "Deutsch". Callers
        // that hold a full locale can shorten it with codeForLocale() first.
        if (code == QLatin1String(row.code))
            return QString::fromUtf8(row.name);
    }
    // QLocale reads the code leniently, with or without a region, and languageToString() gives the
    // language's English name. A code that QLocale does not recognise yields the C locale, so the
    // text returned is then the name of that locale and not an empty string.
    return QLocale::languageToString(QLocale(code).language());
}

// Reduces a locale to a product code in three steps: Chinese is decided by script, other known
// languages come from the hash, and the rest become "en". Examples: Swiss German gives "de",
// Brazilian Portuguese "pt", and both written forms of Norwegian "no". The result is never empty.
// The hash is built on the first call and kept; its keys are the QLocale language numbers as int.
QString OvLanguageTable::codeForLocale(const QLocale& locale)
{
    // The languages the product knows; regional variants share their language's code.
    static const QHash<int, const char*> codes = {
            {QLocale::Arabic, "ar"},
            {QLocale::Bulgarian, "bg"},
            {QLocale::Catalan, "ca"},
            {QLocale::Czech, "cs"},
            {QLocale::Danish, "da"},
            {QLocale::German, "de"},
            {QLocale::Greek, "el"},
            {QLocale::Spanish, "es"},
            {QLocale::Finnish, "fi"},
            {QLocale::French, "fr"},
            {QLocale::Hebrew, "he"},
            {QLocale::Hungarian, "hu"},
            {QLocale::Icelandic, "is"},
            {QLocale::Italian, "it"},
            {QLocale::Japanese, "ja"},
            {QLocale::Korean, "ko"},
            {QLocale::Dutch, "nl"},
            {QLocale::NorwegianBokmal, "no"},
            {QLocale::NorwegianNynorsk, "no"},
            {QLocale::Polish, "pl"},
            {QLocale::Portuguese, "pt"},
            {QLocale::Romansh, "rm"},
            {QLocale::Romanian, "ro"},
            {QLocale::Russian, "ru"},
            // One language family on the system side: Croatian, Serbian and Bosnian.
            {QLocale::Croatian, "hr"},
            {QLocale::Serbian, "hr"},
            {QLocale::Bosnian, "hr"},
            {QLocale::Slovak, "sk"},
            {QLocale::Albanian, "sq"},
            {QLocale::Swedish, "sv"},
            {QLocale::Thai, "th"},
            {QLocale::Turkish, "tr"},
            {QLocale::Tibetan, "bo"},
    };
    // Chinese has to be settled before the lookup, as it has no entry in the hash and would
    // otherwise end as "en". The script decides, not the territory: simplified script in Singapore
    // gives "zh_CN", traditional script in Hong Kong or Taiwan gives "zh_TW". Any script other
    // than simplified Han also counts as traditional.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::SimplifiedHanScript ? QStringLiteral("zh_CN") : QStringLiteral("zh_TW");
    // Only the language is looked up; script and territory play no part from here on. The cast
    // matches the int keys of the hash.
    const auto it = codes.constFind(int(locale.language()));
    // English has no entry of its own and gets its code through this default, together with
    // languages the product does not know, such as Ukrainian, and with the C locale. Removing the
    // default would therefore lose English as well. The stored codes are plain ASCII, so reading
    // them as Latin-1 is exact.
    return it == codes.constEnd() ? QStringLiteral("en") : QString::fromLatin1(it.value());
}

// Finds the English name for a two-letter or three-letter ISO code; "zh", "chi" and "zho" all give
// "Chinese". The pointer refers to a string literal: it stays valid for the whole run and must not
// be freed. It is source text, so a caller that shows it has to translate it with the context used
// in the table. The code must end in a null character, and a null pointer as result means that no
// name is known.
const char* OvLanguageTable::englishName(const char* code)
{
    // Has to come before strlen(), which may not be given a null pointer.
    if (!code)
        return nullptr;
    // The length does double duty: it rejects codes of the wrong form and then selects the column
    // to search.
    const std::size_t length = std::strlen(code);
    // Codes with a region, such as "zh_CN" with its five characters, end here, and so does an
    // empty one. Two or three blanks do pass: they match the first row and give "Not Specified",
    // so a blank code is told apart from an unknown one, which gives null.
    if (length != 2 && length != 3)
        return nullptr;
    // A plain scan of the whole table in the worst case, which is what an unknown code costs. The
    // rows are only roughly alphabetical, "deu" standing after "div" for instance, so a binary
    // search would not work on them as they are.
    for (const IsoRow& row : kIsoRows) {
        // Just one column is compared, so a two-letter code is not matched against the beginning
        // of a three-letter one. strcmp() respects case: "en" and "eng" give "English", "EN" gives
        // nothing. For "deu" the row with "ger" is passed over although it is German too, and the
        // later row with "deu" matches.
        if (std::strcmp(length == 2 ? row.two : row.three, code) == 0)
            return row.name;
    }
    // The form was right but no row has the code. Unlike nativeName(), there is no fallback to Qt,
    // so callers have to be ready for null.
    return nullptr;
}
