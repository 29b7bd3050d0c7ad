#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace foundation {

class Data_Manager;

/// The player's whole progress. The fields are the file's keys, in the file's order.
///
/// Every value is within its table's range once loaded, and each list as long as its table once grown.
struct SaveData {
    bool Flg = false;  ///< The first run's defaults have been applied.
    int ReviewCnt = 0;
    float Snd_Se = 0;
    float Snd_Bgm = 0;
    int My_Language = 0;
    int Ad_Jisya_Cnt = 0;
    std::string Osirase;  ///< The id of the last news item shown.
    std::string Privacy_Date;
    int My_Money = 0;
    int My_Story = -1;  ///< -1 marks a new game.
    int My_Stamp = 0;
    int Mise_Lv = 0;
    int Otya_LV = 0;
    int Tutorial_Nam = -1;  ///< A chapter from 0 to 10, or a notice from 100 to 103.
    bool Tu_Wasabi_Chk = false;
    bool Tu_Time_Chk = false;
    bool Tu_Zangyou_Chk = false;
    bool Tu_Money = false;
    bool Tu_M_Turi = false;
    bool Tu_M_Hune = false;
    bool Tu_M_LvUp = false;
    bool Tu_M_Story = false;
    bool Tu_M_Sakana = false;
    bool Tu_M_Sushi = false;
    bool Tu_M_SpGs = false;
    int Hune_Lv = 0;
    int Serect_Omori = 0;
    int64_t Sakana_Serect_Time = 0;  ///< Local time in ticks of 100 ns since the year 1; 0 is never.
    std::vector<int> Sushi_Lv;       ///< By sushi id; -1 is locked.
    std::vector<int> Kirimi_Cnt;
    std::vector<bool> Sushi_New;
    std::vector<int> Sakana_Lv;  ///< By position in `Sakana_List`; -1 is never caught.
    std::vector<int> Sakana_Cnt;
    std::vector<bool> Sakana_New;
    std::vector<int> Gest_Lv;  ///< By guest; -1 is not met.
    std::vector<bool> Gest_New;
    std::vector<bool> Gest_Sushi;
    std::vector<int> Gest_Bar;
    bool Gest_Ending_New = false;
    bool Yatai_Start = false;  ///< A day was interrupted, with these takings:
    int Yatai_Uriage = 0;
    std::vector<bool> Kaihou_Gest;
    std::vector<int> Menyu_Chk;   ///< The last menu.
    std::string _sampleDictJson;  ///< Opaque; carried from file to file.

    /// The run's record, read from the file on first use.
    static SaveData& Instance();
    static void Load();
    /// The text last read or written. A copy of a file that cannot be used as it stands is set aside, and the
    /// file stays until the record is written over it: one with values of the wrong type gives the rest of
    /// itself, one that is not a JSON object a fresh record. A file that cannot be read ends the application.
    static const std::string& GetJson();
    /// Whether the file read holds other than the record, and so must be written over at once: it was set
    /// aside as damaged, or a list was longer than its table.
    static bool file_outdated();
    static std::filesystem::path GetSaveFilePath();
    /// The cipher switch, which is off in this edition.
    static bool& _angouka();

    /// 0 when the last save succeeded; otherwise which run of failing saves since the start it belongs to,
    /// from 1.
    static int failing();
    /// Why the last save failed, naming the file that could not be written; empty when it succeeded.
    static const std::string& failure();
    void Reload();
    /// Back to a fresh record; the file stays until the next save.
    void Delete();

    /// What a text held beyond the record: the keys whose values, or some entries of whose lists, were of
    /// the wrong type, and entries beyond a table.
    struct Reading {
        std::vector<std::string> reset;    ///< Read as missing.
        std::vector<std::string> rebuilt;  ///< Given back by the rest of a game under way.
        bool trimmed = false;
        bool damaged() const { return !reset.empty() || !rebuilt.empty(); }
    };

    std::string to_json() const;
    /// Throws `std::runtime_error`, with the reason, for a text that is not a JSON object. A value or an
    /// entry of the wrong type reads as missing; a list is read no longer than its table. In a game under
    /// way, an unreadable first-run flag is taken as set, and an unreadable story as the one that the stamps
    /// have reached.
    static SaveData from_json(const std::string& text, Reading* reading = nullptr);

    /// Lengthens each list that is shorter than its table. Answers whether any length differed.
    bool grow_lists();

    bool operator==(const SaveData&) const = default;

private:
    friend class Data_Manager;

    /// Writes this record, which may be a changed copy. Only `Data_Manager` can, at the save moments, so no
    /// other code writes the file. A failure leaves the old file, and is told by `failing` and `failure`.
    void Save() const;
};

/// Changes money or a counter, stopping at 0 and at the largest number that the file holds.
inline void add_to(int& counter, int amount) {
    counter = static_cast<int>(std::clamp<int64_t>(int64_t{counter} + amount, 0, INT_MAX));
}

}  // namespace foundation
