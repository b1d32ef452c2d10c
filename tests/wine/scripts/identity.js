// The identity members and the registry probes. Arguments: what GetGuid and GetDocAppVersion must
// answer for the registry keys that identity-cases prepared.

Run("identity", function () {
  var expectedGuid = WScript.Arguments(0), expectedVersions = WScript.Arguments(1);
  var control = NewControl();
  var ctrlGuid = control.GetCtrlGuid();
  CheckEqual(ctrlGuid, "1.0.0.15c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61", "GetCtrlGuid");
  CheckEqual(control.GetCtrlGuid(), ctrlGuid, "GetCtrlGuid again");
  CheckEqual(control.GetGuid(), expectedGuid, "GetGuid");
  CheckEqual(control.GetDocAppVersion(), expectedVersions, "GetDocAppVersion");
});
