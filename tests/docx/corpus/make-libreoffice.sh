#!/bin/sh
# A Word file saved by LibreOffice: the python-docx judgment opened and saved again.
# Usage: make-libreoffice.sh FOLDER  (writes libreoffice-judgment.docx there)
set -e
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/make-python-docx.py" "$work"
cp "$work/python-docx-judgment.docx" "$work/libreoffice-judgment.docx"
mkdir "$work/out"
timeout 120 soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to 'docx:MS Word 2007 XML' \
  --outdir "$work/out" "$work/libreoffice-judgment.docx" >/dev/null
cp "$work/out/libreoffice-judgment.docx" "$1/"
