// What the formatting service answers when it refuses a request, and what `serve` says about its
// options. Each id is the error code beside the message in the service's answers.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> ServiceMessages() {
  static constexpr Message kMessages[] = {
      {"service.not-multipart", "请以 multipart 表单（multipart/form-data）发送文书",
       "send the document as a multipart form (multipart/form-data)"},
      {"service.field-twice", "字段 {1} 出现了两次", "the field {1} is given twice"},
      {"service.host-not-allowed", "本服务不以“{1}”这个名称访问（见 --allowed-host）",
       "this service is not reached as \"{1}\" (see --allowed-host)"},
      {"service.origin-not-allowed", "不允许来自“{1}”页面的请求（见 --allowed-origin）",
       "requests from the page of \"{1}\" are not allowed (see --allowed-origin)"},
      {"service.origin-post-not-allowed", "不允许来自“{1}”页面的提交（见 --allowed-origin）",
       "posts from the page of \"{1}\" are not allowed (see --allowed-origin)"},
      {"service.too-many-connections", "来自 {1} 的连接太多", "too many connections from {1}"},
      {"service.field-nul", "字段名中含有 NUL 字节", "a field's name holds a NUL byte"},
      {"service.form-unreadable", "无法读取 multipart 表单（某一部分的头部或分隔符有误）",
       "the multipart form cannot be read (a part's headers or boundary are malformed)"},
      {"service.field-not-utf8", "字段 {1} 不是 UTF-8 文本", "the field {1} is not UTF-8 text"},
      {"service.host", "host 只接受 word 或 wps，而不是“{1}”", "host takes word or wps, not \"{1}\""},
      {"service.output", "output 只接受 docx、pdf、dump 或 preview，而不是“{1}”",
       "output takes docx, pdf, dump or preview, not \"{1}\""},
      {"service.unknown-field", "没有字段“{1}”", "unknown field \"{1}\""},
      {"service.unknown-field-did-you-mean", "没有字段“{1}”，是否要用“{2}”？", "unknown field \"{1}\": did you mean \"{2}\"?"},
      {"service.no-file", "表单中没有文件（字段“file”）", "the form has no file (the field \"file\")"},
      {"service.paragraph-limit", "文书有 {1} 个段落；本服务最多排版 {2} 个",
       "the document has {1} paragraphs; this service formats at most {2}"},
      {"service.busy", "本服务的 {1} 个排版任务都在进行中，请稍后再试",
       "all {1} runs of this service are under way; try again"},
      {"service.time-limit", "排版用时超过了 {1} 毫秒的限制", "the run took longer than the limit of {1} ms"},
      {"service.body-size", "请求超过了 {1} 字节的限制", "the request is larger than the limit of {1} bytes"},
      {"service.method", "{2} 不接受 {1} 请求；请用 {3}", "{1} is not answered at {2}; use {3}"},
      {"service.no-page", "没有页面 {1}", "no page {1}"},
      {"service.no-address", "没有这个地址：{1}", "no such address: {1}"},
      {"service.not-served", "无法处理这个请求", "the request could not be served"},
      {"service.internal", "服务内部出错：{1}", "internal error: {1}"},
      {"service.word-file", "无法写出 Word 文件：{1}", "cannot write the Word file: {1}"},
      {"service.failed", "{1}", "{1}"},
      {"service.unknown-profile", "没有名为“{1}”的排版标准", "no profile named \"{1}\""},
      {"service.unknown-profile-did-you-mean", "没有名为“{1}”的排版标准，是否要用“{2}”？",
       "no profile named \"{1}\": did you mean \"{2}\"?"},
      {"serve.number", "{1} 需要从 {2} 起的整数，而不是“{3}”", "{1} takes a whole number from {2}, not \"{3}\""},
      {"serve.listen", "--listen 需要 主机:端口（127.0.0.1:8080），而不是“{1}”",
       "--listen takes HOST:PORT (127.0.0.1:8080), not \"{1}\""},
      {"serve.port", "--listen：端口 {1} 超过了 65535", "--listen: port {1} is beyond 65535"},
      {"serve.no-input", "serve 不接受输入文件，却收到了“{1}”（见 serve --help）",
       "serve takes no INPUT, got \"{1}\" (see serve --help)"},
      {"serve.cannot-listen", "无法在 {1} 上监听", "cannot listen on {1}"},
      {"serve.serving", "服务已启动：http://{1}:{2}/", "serving on http://{1}:{2}/"},
      {"serve.stopping", "正在停止", "stopping"},
  };
  return kMessages;
}

}  // namespace messages
