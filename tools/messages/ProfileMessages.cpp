// What the tool says about a court profile: the file that sets the court's standard by name.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> ProfileMessages() {
  static constexpr Message kMessages[] = {
      {"profile.not-json", "{1} 不是有效的 JSON：{2}", "{1} is not valid JSON: {2}"},
      {"profile.no-format", "{1}：缺少格式版本（\"format\": {2}）", "{1}: the format version is missing (\"format\": {2})"},
      {"profile.format", "{1}：格式版本 {2} 无法读取；本工具读取版本 {3}", "{1}: format version {2} cannot be read; this tool reads version {3}"},
      {"profile.unknown-key", "{1}：没有键“{2}”", "{1}: unknown key \"{2}\""},
      {"profile.unknown-key-did-you-mean", "{1}：没有键“{2}”，是否要用“{3}”？", "{1}: unknown key \"{2}\": did you mean \"{3}\"?"},
      {"profile.missing", "{1}：缺少“{2}”", "{1}: \"{2}\" is missing"},
      {"profile.not-a-list", "{1}：“{2}”应当是一个列表（[…]），而不是 {3}", "{1}: \"{2}\" holds a list ([…]), not {3}"},
      {"profile.not-a-table", "{1}：“{2}”应当是一组键（{…}），而不是 {3}", "{1}: \"{2}\" holds keys ({…}), not {3}"},
      {"profile.wrong-value", "{1}：“{2}”不能是 {3}：它需要{4}", "{1}: \"{2}\" cannot be {3}: it takes {4}"},
      {"profile.separator", "{1}：“{2}”的值“{3}”含有“{4}”，参数串用它分隔各项，不能出现在值中",
       "{1}: \"{2}\" cannot hold \"{4}\" (in \"{3}\"): the parameter strings separate their values with it"},
      {"profile.takes-number", "一个数", "a number"},
      {"profile.takes-whole-number", "一个整数", "a whole number"},
      {"profile.takes-flag", " true 或 false", "true or false"},
      {"profile.takes-text", "一段文字", "a text"},
      {"profile.takes-one-of", "以下之一：{1}", "one of {1}"},
      {"profile.base-cycle", "{1}：基础标准“{2}”又以它自己为基础", "{1}: the base \"{2}\" is based on this profile again"},
      {"profile.strings-needs-profile", "params --strings 需要 --profile 文件", "params --strings needs --profile FILE"},
  };
  return kMessages;
}

}  // namespace messages
