// The tool's and the service's --help, in the reader's language: every option with an example of
// its own.
#include "tools/messages/Areas.h"

namespace messages {

std::span<const Message> HelpMessages() {
  static constexpr Message kMessages[] = {
      {"help.tool", R"(用法：quorin-format INPUT [-o OUTPUT] [--to FORMAT] [--seginfo FILE] [--styleinfo FILE] [--pageinfo FILE]
                     [--otherinfo FILE] [--profile FILE] [--host word|wps] [--encoding NAME]
                     [--show-segments [--why]] [--dump] [--preview DIR] [--strict] [--verbose]
       quorin-format INPUT... -o FOLDER/ [--to FORMAT] [--jobs N] [--report FILE.json] [--skip-existing] ...
       quorin-format params styleinfo|pageinfo|otherinfo   （内置的参数串，可作为起点）
       quorin-format params [--profile FILE [--strings]]   （内置的排版标准；FILE 的完整标准或三个参数串）
       quorin-format serve [--listen 127.0.0.1:8080]       （排版服务；见 serve --help）
       quorin-format pages FILE [--json]                   （按读入、未排版的样子列出 FILE 的分页）

用 QuorinFormat 控件在内嵌的文字处理程序中排版法律文书。
INPUT 按内容识别，与文件名无关：Word 文件（.docx）、.doc、.wps、.rtf 或 .odt 文件（先由 LibreOffice
转换为 Word 文件），或文本，每行一段（UTF-8；带字节顺序标记的 UTF-16，即记事本的“Unicode”；
GB18030/GBK，即中文 Windows 记事本的“ANSI”，会以首行提示）。文件名与内容不符时会提示；PDF 和带宏的
Word 文件（.docm）会被拒绝。“-”（或 /dev/stdin）表示标准输入。

  -o, --output OUTPUT   把排好的文书按 OUTPUT 扩展名所示的格式写出：.docx 为 Word 文件；.pdf、.doc、
                        .rtf、.odt 经 LibreOffice 生成；.txt（或无扩展名）为导出文本；其他扩展名会被
                        拒绝。“-”为标准输出（导出文本，或 --to 所指格式；Word 文件和 PDF 不写到
                        终端）；设备或命名管道直接写入
                          quorin-format judgment.docx -o formatted.docx
                          quorin-format judgment.doc -o formatted.pdf
                          quorin-format examples/civil-judgment.txt -o out/civil-judgment.txt
  --to FORMAT           不论 OUTPUT 的名称，写成 FORMAT：docx、doc、rtf、odt、pdf 或 txt（导出文本）；
                        批量排版时每个输出都用它及其扩展名
                          quorin-format judgment.txt -o - --to docx > formatted.docx
                          quorin-format archive/ -o formatted/ --to docx
  --encoding NAME       按 utf-8、utf-16 或 gb18030（gbk）读取文本输入，而不按其字节判断
                          quorin-format export.txt --encoding gb18030 -o judgment.docx
  --seginfo FILE        段落列表，与宿主传入的完全相同；不给时由工具根据各段文字生成
                          quorin-format judgment.txt --seginfo judgment.seginfo -o out.txt
  --styleinfo FILE      样式参数（默认：控件内置的样式列表）
                          quorin-format judgment.txt --styleinfo court.styleinfo --dump
  --pageinfo FILE       页面参数（默认：内置的页面列表）
                          quorin-format judgment.txt --pageinfo a4.pageinfo --dump
  --otherinfo FILE      排放规则（默认：工具自己的规则，使整个落款部分与正文最后一段同页；
                        --version 会列出）
                          quorin-format judgment.txt --otherinfo rules.otherinfo --dump
  --profile FILE        按名称设定本院的排版标准：一个排版标准文件（JSON；各键见 docs/profile.md），
                        只写与内置标准不同之处；--styleinfo、--pageinfo、--otherinfo 会替换其中的参数串
                          quorin-format judgment.docx --profile court.json -o formatted.docx
  --host word|wps       模拟的文字处理软件：word（默认）或 wps
                          quorin-format judgment.txt --host wps --dump
  --show-segments       以表格和 seginfo 串两种形式列出段落列表；没有 -o、--dump 或 --preview
                        时不排版
                          quorin-format judgment.txt --show-segments
  --why                 与 --show-segments 同用（给出 --why 即列出）：每段一行中还列出该类别的得分和
                        决定类别的特征（仅用于工具生成的列表）
                          quorin-format judgment.txt --show-segments --why
  --dump                列出排好的文书的导出文本
                          quorin-format judgment.txt --dump
  --preview DIR         每页写一个 SVG，并写 DIR/index.html 并排显示
                          quorin-format examples/civil-judgment.txt --preview out/preview
  --verbose             按文件本身的术语（<w:suppressAutoHyphens>）说明 Word 文件中未保留的内容，
                        与批量报告相同，而不是书记员能读懂的说明
                          quorin-format judgment.docx --verbose -o formatted.docx
  --strict              段落列表中出现样式参数未定义的类别时拒绝（退出码 2），而不是警告并让该段
                        不设样式
                          quorin-format judgment.txt --seginfo judgment.seginfo --strict -o out.txt
  --jobs N              有多个输入或一个文件夹时：同时排版 N 个文件（默认：每个处理器核心一个）；
                        每个排好的文件以原名写入 FOLDER/
                          quorin-format examples/*-judgment.txt examples/ruling.txt -o out/ --jobs 4
  --report FILE.json    有多个输入时：每个输入写一条 JSON 记录（状态：formatted、bad input、run
                        failed、skipped、kept 或 not done；页数、段落数、空白页说明、压缩步骤、警告、
                        提示、因差一行即会改变空白页说明或压缩而需在 Word 中核对的页、错误）；按 Ctrl-C
                        后也会写出
                          quorin-format archive/ -o formatted/ --report formatted/report.json
  --skip-existing       批量排版时，保留比输入更新的输出（用于接着排版）
                          quorin-format archive/ -o formatted/ --skip-existing
  --version             列出工具和控件的版本以及默认的排放规则
                          quorin-format --version
  -h, --help            列出本说明
                          quorin-format --help
  --                    选项到此结束：其后的每个词都是 INPUT
                          quorin-format --dump -- -x.odt

pages FILE 列出 FILE 按读入、未排版的样子每页从哪里开始：每页一行，依次为页码、段落（正文顺序，
表格单元格中的段落按文档顺序）、段内字符位置和该页前 20 个字符，以制表符分隔；--json 以一个 JSON
对象列出同样内容
                          quorin-format pages judgment.docx
参数文件以 UTF-8 保存参数串；末尾的一个换行会被去掉。可从内置的参数串开始：
quorin-format params styleinfo > court.styleinfo
LibreOffice 按 $QUORIN_SOFFICE 查找，否则在 PATH 中找 soffice 或 libreoffice；每次转换以无界面方式、
用单独的配置运行，最长两分钟（批量排版时每次启动 LibreOffice 转换一组文件）。
退出码：0 完成，1 排版失败，2 输入有误（文件、选项、参数）；
有多个输入时：任何输入有误为 2，否则任何排版失败为 1；批量排版被信号停止时为 130（SIGINT）或 143
（SIGTERM），在写出报告和总结之后。
)", R"(usage: quorin-format INPUT [-o OUTPUT] [--to FORMAT] [--seginfo FILE] [--styleinfo FILE] [--pageinfo FILE]
                     [--otherinfo FILE] [--profile FILE] [--host word|wps] [--encoding NAME]
                     [--show-segments [--why]] [--dump] [--preview DIR] [--strict] [--verbose]
       quorin-format INPUT... -o FOLDER/ [--to FORMAT] [--jobs N] [--report FILE.json] [--skip-existing] ...
       quorin-format params styleinfo|pageinfo|otherinfo   (a built-in parameter string to start from)
       quorin-format params [--profile FILE [--strings]]   (the built-in profile; FILE's in full or its strings)
       quorin-format serve [--listen 127.0.0.1:8080]       (the formatting service; serve --help)
       quorin-format pages FILE [--json]                   (docmodel's pages of FILE as read, unformatted)

Formats a court document with the QuorinFormat control, in an embedded word processor.
INPUT is known by its content, whatever its name: a Word file (.docx), a .doc, .wps, .rtf or .odt
file (which LibreOffice converts to a Word file first), or text, one paragraph per line (UTF-8;
UTF-16 with its byte order mark, as Notepad saves "Unicode"; GB18030/GBK, as Notepad saves "ANSI"
on Chinese Windows, said in a note showing the first line). A name that says another kind is
noted; a PDF or a Word file with macros (.docm) is refused. "-" (or /dev/stdin) is standard input.

  -o, --output OUTPUT   write the formatted document to OUTPUT, in the format its extension names:
                        .docx a Word file; .pdf, .doc, .rtf or .odt through LibreOffice; .txt (or no
                        extension) the document's dump; another extension is refused. "-" is
                        standard output (the dump, or what --to names; a Word file or PDF is not
                        written to a terminal); a device or FIFO is written into
                          quorin-format judgment.docx -o formatted.docx
                          quorin-format judgment.doc -o formatted.pdf
                          quorin-format examples/civil-judgment.txt -o out/civil-judgment.txt
  --to FORMAT           write FORMAT whatever OUTPUT's name: docx, doc, rtf, odt, pdf or txt (the
                        dump); in a batch every output takes it, with its extension
                          quorin-format judgment.txt -o - --to docx > formatted.docx
                          quorin-format archive/ -o formatted/ --to docx
  --encoding NAME       read text INPUTs as utf-8, utf-16 or gb18030 (gbk) instead of by their bytes
                          quorin-format export.txt --encoding gb18030 -o judgment.docx
  --seginfo FILE        the segment list, exactly as a host passes it; without it the tool builds one
                        from the paragraph texts
                          quorin-format judgment.txt --seginfo judgment.seginfo -o out.txt
  --styleinfo FILE      the style parameters (default: the control's built-in style list)
                          quorin-format judgment.txt --styleinfo court.styleinfo --dump
  --pageinfo FILE       the page parameters (default: the built-in page list)
                          quorin-format judgment.txt --pageinfo a4.pageinfo --dump
  --otherinfo FILE      the placement rules (default: the tool's own, which keep the whole closing
                        block with the last body paragraph; --version prints them)
                          quorin-format judgment.txt --otherinfo rules.otherinfo --dump
  --profile FILE        the court's standard by name: a court profile (JSON; docs/profile.md has every
                        key) that states what differs from the built-in one; --styleinfo, --pageinfo
                        and --otherinfo replace its strings
                          quorin-format judgment.docx --profile court.json -o formatted.docx
  --host word|wps       the word processor to imitate: word (default) or wps
                          quorin-format judgment.txt --host wps --dump
  --show-segments       print the segment list as a table and as the seginfo string; without -o,
                        --dump or --preview nothing is formatted
                          quorin-format judgment.txt --show-segments
  --why                 with --show-segments (which it implies): each paragraph's line also gives its
                        kind's score and the features that decided it (a built list only)
                          quorin-format judgment.txt --show-segments --why
  --dump                print the formatted document's dump
                          quorin-format judgment.txt --dump
  --preview DIR         write one SVG per page and DIR/index.html showing them side by side
                          quorin-format examples/civil-judgment.txt --preview out/preview
  --verbose             say what a Word file held that is not kept in the file's own terms
                        (<w:suppressAutoHyphens>), as the batch report does, not in a clerk's words
                          quorin-format judgment.docx --verbose -o formatted.docx
  --strict              refuse (exit 2) a segment list naming a kind that the style parameters do
                        not define, instead of warning and leaving its paragraph unstyled
                          quorin-format judgment.txt --seginfo judgment.seginfo --strict -o out.txt
  --jobs N              with several INPUTs or a folder: format N files at once (default: one per
                        core); each formatted file goes to FOLDER/ under its own name
                          quorin-format examples/*-judgment.txt examples/ruling.txt -o out/ --jobs 4
  --report FILE.json    with several INPUTs: write one JSON record per INPUT (status: formatted, bad
                        input, run failed, skipped, kept or not done; pages, paragraphs, blank-page
                        note, fitting stages, warnings, notes, pages to check in Word because one
                        line of room would decide the note or the fitting otherwise, error);
                        written after Ctrl-C too
                          quorin-format archive/ -o formatted/ --report formatted/report.json
  --skip-existing       in a batch, keep each output that is newer than its input (to resume)
                          quorin-format archive/ -o formatted/ --skip-existing
  --version             print the tool's and the control's version texts and the default
                        placement rules
                          quorin-format --version
  -h, --help            print this text
                          quorin-format --help
  --                    ends the options: every word after it is an INPUT
                          quorin-format --dump -- -x.odt

pages FILE prints where docmodel's pages of FILE start, as read and not formatted: one line a page,
page number, paragraph (body order, table cells' paragraphs in document order), character offset in
it and the page's first 20 characters, tab-separated; --json prints the same as one JSON object
                          quorin-format pages judgment.docx
A parameter file holds the string as UTF-8; one trailing line break is dropped. Start from the
built-in one: quorin-format params styleinfo > court.styleinfo
LibreOffice is found as $QUORIN_SOFFICE, else soffice or libreoffice on the PATH; each conversion
runs headless, with a profile of its own, for at most two minutes (a batch converts a group of
files per start of LibreOffice).
Exit status: 0 done, 1 the formatting run failed, 2 bad input (files, options, parameters);
for several INPUTs: 2 when any input was bad, else 1 when any run failed; 130 (SIGINT) or 143
(SIGTERM) for a batch stopped by that signal, after its report and summary.
)"},
      {"help.serve", R"(用法：quorin-format serve [--listen HOST:PORT] [--max-body BYTES] [--max-paragraphs N]
                           [--time-limit SECONDS] [--max-running N] [--max-connections N]
                           [--header-time SECONDS] [--request-time SECONDS]
                           [--max-connections-per-address N] [--proxy ADDRESS]...
                           [--allowed-host NAME]... [--allowed-origin ORIGIN]... [--profile-dir DIR]

运行排版服务：POST /format 和 /segments 接受 multipart 表单，必须有字段 file（.docx 或 UTF-8 文本
的判决书），可选 seginfo、styleinfo、pageinfo、otherinfo、host（word|wps）、output（docx、pdf、
dump 或 preview）和 profile（--profile-dir 提供的排版标准名称）；GET /health（存活）、/ready（现在
能否接受任何排版）、/metrics（Prometheus）、/openapi.yaml、/profiles、/messages；GET / 是书记员的
页面。错误以 JSON 答复，消息使用请求的语言（Accept-Language；两者都未指明时用中文），并附错误代码。
每个请求在标准错误输出写一行 JSON。收到 SIGINT 或 SIGTERM 后，等进行中的排版完成再停止。

  --listen HOST:PORT    监听的地址（默认 127.0.0.1:8080；0.0.0.0:8080 表示所有地址）
                          quorin-format serve --listen 127.0.0.1:8080
  --max-body BYTES      更大的请求答复 413（默认 16777216）
                          quorin-format serve --max-body 4194304
  --max-paragraphs N    段落更多的文书答复 422（默认 20000）
                          quorin-format serve --max-paragraphs 5000
  --time-limit SECONDS  用时更长的排版答复 503（默认 60）
                          quorin-format serve --time-limit 20
  --max-running N       同时进行的排版数；更多的请求答复 503（默认：每个处理器核心一个）
                          quorin-format serve --max-running 4
  --max-connections N   同时服务的连接数，客户端在两次请求之间最多保持连接两秒；更多的连接等待
                        其他连接关闭（默认 64）
                          quorin-format serve --max-connections 128
  --header-time SECONDS
                        请求头用时更长的连接会被切断（默认 10）
                          quorin-format serve --header-time 5
  --request-time SECONDS
                        整个请求用时更长的连接也会被切断（默认 120）
                          quorin-format serve --request-time 60
  --max-connections-per-address N
                        来自同一地址的更多连接答复 503（默认：--max-connections 的两倍）
                          quorin-format serve --max-connections-per-address 8
  --proxy ADDRESS       服务前面的代理（所有客户端都经由它）：它的连接不受限制；可多次给出
                          quorin-format serve --proxy 127.0.0.1
  --allowed-host NAME   访问本服务所用的名称；Host 为其他名称的请求答复 421（默认：localhost、
                        127.0.0.1 和 ::1）；可多次给出
                          quorin-format serve --allowed-host format.court.example
  --allowed-origin ORIGIN
                        允许其页面向本服务提交的网站（答复带 CORS 头）；其他网站页面的提交答复
                        403（默认：无）；可多次给出
                          quorin-format serve --allowed-origin https://cases.court.example
  --profile-dir DIR     按名称 NAME 在页面和表单字段 profile 中提供排版标准 DIR/NAME.json（启动时
                        逐个编译；见 docs/profile.md）
                          quorin-format serve --profile-dir /etc/quorin/profiles
  -h, --help            列出本说明
                          quorin-format serve --help
)", R"(usage: quorin-format serve [--listen HOST:PORT] [--max-body BYTES] [--max-paragraphs N]
                           [--time-limit SECONDS] [--max-running N] [--max-connections N]
                           [--header-time SECONDS] [--request-time SECONDS]
                           [--max-connections-per-address N] [--proxy ADDRESS]...
                           [--allowed-host NAME]... [--allowed-origin ORIGIN]... [--profile-dir DIR]

Runs the formatting service: POST /format and /segments take a multipart form with the field
file (a .docx or UTF-8 text judgment) and optionally seginfo, styleinfo, pageinfo, otherinfo,
host (word|wps), output (docx, pdf, dump or preview) and profile (a name --profile-dir offers);
GET /health (alive), /ready (able to take any run now), /metrics (Prometheus), /openapi.yaml,
/profiles, /messages; GET / is the clerk's page. Errors are JSON with the message in the
request's language (Accept-Language; Chinese when it names neither) and its code. Each request
is one JSON line on standard error. It stops on SIGINT or SIGTERM, after the runs under way.

  --listen HOST:PORT    the address to listen on (default 127.0.0.1:8080; 0.0.0.0:8080 for all)
                          quorin-format serve --listen 127.0.0.1:8080
  --max-body BYTES      larger requests are answered 413 (default 16777216)
                          quorin-format serve --max-body 4194304
  --max-paragraphs N    documents with more paragraphs are answered 422 (default 20000)
                          quorin-format serve --max-paragraphs 5000
  --time-limit SECONDS  a run that takes longer is answered 503 (default 60)
                          quorin-format serve --time-limit 20
  --max-running N       runs at once; more requests are answered 503 (default: one per core)
                          quorin-format serve --max-running 4
  --max-connections N   connections served at once, each kept open by its client at most two
                        seconds between requests; more wait for one to close (default 64)
                          quorin-format serve --max-connections 128
  --header-time SECONDS
                        a connection whose request headers take longer is cut (default 10)
                          quorin-format serve --header-time 5
  --request-time SECONDS
                        so is one whose whole request takes longer (default 120)
                          quorin-format serve --request-time 60
  --max-connections-per-address N
                        more connections from one address are answered 503 (default: twice
                        --max-connections)
                          quorin-format serve --max-connections-per-address 8
  --proxy ADDRESS       a proxy in front of the service (every client comes from it): its
                        connections are not bounded; repeatable
                          quorin-format serve --proxy 127.0.0.1
  --allowed-host NAME   a name the service is reached by; a request whose Host names another is
                        answered 421 (default: localhost, 127.0.0.1 and ::1); repeatable
                          quorin-format serve --allowed-host format.court.example
  --allowed-origin ORIGIN
                        a site whose pages may post to the service (answered with CORS headers);
                        posts from other sites' pages are answered 403 (default: none); repeatable
                          quorin-format serve --allowed-origin https://cases.court.example
  --profile-dir DIR     offer the court profiles DIR/NAME.json by NAME on the page and in the
                        form's field profile (each is compiled at start; docs/profile.md)
                          quorin-format serve --profile-dir /etc/quorin/profiles
  -h, --help            print this text
                          quorin-format serve --help
)"},
  };
  return kMessages;
}

}  // namespace messages
