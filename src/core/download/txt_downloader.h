// One text file in the cache folder, with a period after which its owner should fetch it anew. The
// time of the last reload and the mark that a file exists are shared by all such files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/utilities/trel_json_util.h"

namespace ZembraAPI {

class TxtDownloader final : public Component {
public:
    /// Comes before anything else.
    void Init(std::string_view fileName, int reloadDurationInHours);
    /// Answering true starts the next period.
    bool IsNeedReload();
    static bool IsFileExit();
    void WriteSDCard(std::string_view jsonData);

    /// Waits for the file if it has not been written yet.
    template <class T>
    void ReadFromSDCard(std::function<void(T)> callback) {
        Start(ReadDataFromSDCard([callback](const std::string& text) {
            if (callback) {
                callback(TrelJsonUtil::JsonToObject<T>(text));
            }
        }));
    }

private:
    Sequence ReadDataFromSDCard(std::function<void(const std::string&)> read);

    std::string filePath;
    int mReloadDuration = 0;
};

}  // namespace ZembraAPI
