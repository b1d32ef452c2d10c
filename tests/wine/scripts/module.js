// The module file that registration names carries the version block of the release.

Run("module", function () {
  var shell = new ActiveXObject("WScript.Shell");
  var files = new ActiveXObject("Scripting.FileSystemObject");
  var path = shell.RegRead("HKCR\\CLSID\\{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}\\InprocServer32\\");
  CheckEqual(files.GetFileName(path), "QuorinFormat.ocx", "the registered module");
  CheckEqual(files.GetFileVersion(path), "1.0.4.0", "the module's file version");
});
