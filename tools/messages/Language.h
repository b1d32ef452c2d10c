#pragma once
// The language a message is said in: Chinese first, for the clerks the tool is for, and English.
// The tool takes it from the environment as gettext would, the service from each request.

#include <functional>
#include <string_view>

namespace messages {

enum class Language { Chinese, English };

// The language of LANGUAGE, LC_ALL, LC_MESSAGES or LANG, the first that is set and not empty
// (LANGUAGE's first entry): Chinese when it names Chinese ("zh_CN.UTF-8", "zh", "zh_TW"), English
// otherwise and when none is set. The locale need not be installed: only its name is read.
Language LanguageOfEnvironment(const std::function<const char*(const char*)>& variable);

// The process's language, read from its environment once.
Language ProcessLanguage();

// The language an HTTP client asks for in Accept-Language ("zh-CN,zh;q=0.9,en;q=0.8"): the
// preferred of Chinese and English by quality, Chinese when the header is absent or names
// neither.
Language LanguageOfAcceptLanguage(std::string_view header);

}  // namespace messages
