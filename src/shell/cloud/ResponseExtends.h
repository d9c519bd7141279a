#pragma once

#include <functional>
#include <memory>

#include "platform/http/HttpClient.h"
#include "shell/cloud/NetworkUtility.h"

namespace VadevFramework::NetworkModule {

// Reads a reply into a record: for a success status the text is read as
// JSON into a new T, by member name, and handed on as (true, record); text
// that does not read as T logs "解析失败" with the reason and hands on
// (false, null), as does any other status; the status comes along. Defined for the cloud's reply
// records (AppInfoData).
class ResponseExtends {
public:
    template <class T>
    static void Parse(const Platform::HttpResponse& resp, const RecordCallback<T>& callback);
};

}  // namespace VadevFramework::NetworkModule
