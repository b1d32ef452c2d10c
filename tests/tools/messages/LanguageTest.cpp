#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/messages/Language.h"

namespace {

using messages::Language;

struct EnvironmentCase {
  std::map<std::string, std::string> variables;
  Language expected;
};

class LanguageOfEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageOfEnvironmentTest, TakesTheFirstVariableSetAsGettextDoes) {
  const auto& variables = GetParam().variables;
  const auto read = [&](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(messages::LanguageOfEnvironment(read), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOfEnvironmentTest,
    testing::Values(EnvironmentCase{{}, Language::English},
                    EnvironmentCase{{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
                    EnvironmentCase{{{"LANG", "zh_TW.Big5"}}, Language::Chinese},
                    EnvironmentCase{{{"LANG", "C.UTF-8"}}, Language::English},
                    EnvironmentCase{{{"LANG", "zu_ZA.UTF-8"}}, Language::English},  // Zulu is not Chinese
                    EnvironmentCase{{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, Language::English},
                    EnvironmentCase{{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN"}}, Language::Chinese},
                    EnvironmentCase{{{"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, Language::Chinese},
                    EnvironmentCase{{{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, Language::Chinese}));

struct HeaderCase {
  const char* header;
  Language expected;
};

class LanguageOfAcceptLanguageTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(LanguageOfAcceptLanguageTest, PrefersByQualityAndChineseByDefault) {
  EXPECT_EQ(messages::LanguageOfAcceptLanguage(GetParam().header), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageOfAcceptLanguageTest,
                         testing::Values(HeaderCase{"", Language::Chinese},
                                         HeaderCase{"zh-CN,zh;q=0.9,en;q=0.8", Language::Chinese},
                                         HeaderCase{"en-US,en;q=0.9,zh-CN;q=0.8", Language::English},
                                         HeaderCase{"fr-FR, en;q=0.5", Language::English},
                                         HeaderCase{"de-DE", Language::Chinese},
                                         HeaderCase{"en;q=0.3, zh-Hans;q=0.7", Language::Chinese},
                                         HeaderCase{"en;q=0, zh;q=0.1", Language::Chinese}));

}  // namespace
