<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation>Update Scene</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1 build </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished">Hint</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the user manual. You can find it here:
%1</source>
        <translation>No program on this computer could open the user manual. You can find it here:
%1</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>null content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseTitle</name>
    <message>
        <source>BaseTitle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BreakdownDialog</name>
    <message>
        <source>Per Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished">%1 GB</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1    Total bitrate: %2 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for the window and cannot be used with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs PLAN.orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs OUT.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: orvane [PLAN.orvane]
       orvane --summary PLAN.orvane
       orvane --export-csv PLAN.orvane OUT.csv
       orvane --export-pdf PLAN.orvane OUT.pdf
       orvane --help | --version

  PLAN.orvane        open the plan in the window (a running Orvane takes it over)
  --summary          print the plan&apos;s totals and storage figures as JSON
  --export-csv       write the groups table as CSV
  --export-pdf       write the plan report as PDF
  --help             show this text
  --version          show the version
  --                 end of options: a plan name after it may start with &quot;-&quot;

The commands need no display. An export never writes over its own plan.
Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane: %1. Usage: orvane [PLAN.orvane] | --summary PLAN.orvane | --export-csv PLAN.orvane OUT.csv | --export-pdf PLAN.orvane OUT.pdf | --help | --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is the plan itself; choose another output file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>Set disk size : </translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>Recording time :</translation>
    </message>
    <message>
        <source>h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>Set save time :</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>Recording time per day :</translation>
    </message>
    <message>
        <source>Calculate Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; days&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; weeks&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt; months&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days (%2 hours)</source>
        <translation>%1 days (%2 hours)</translation>
    </message>
    <message>
        <source>Own retention fits: %1 GB left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own retention needs %1 GB more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>DeviceAddPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group total: %1 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>Channel Count :</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>Recommended Rate :</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>Bitrate Type :  </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation type="unfinished">Fixed Rate</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>Variable Rate</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 1 channel.</source>
        <translation type="unfinished">At least 1 channel.</translation>
    </message>
    <message>
        <source>Enter a rate above 0 kbps.</source>
        <translation>Enter a rate above 0 kbps.</translation>
    </message>
    <message>
        <source>This scene has no rate for this resolution and encoding.</source>
        <translation>This scene has no rate for this resolution and encoding.</translation>
    </message>
    <message>
        <source>Cancel Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>DeviceItemWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>Channels :</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>Encoding :</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>Scene Name :</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>Channels : %1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixed Rate : %1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>Encoding : %1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveArray</name>
    <message>
        <source>None/JBOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive size must be from 0.5 to 100 TB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of drives must be from 1 to 256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot spares must be from 0 to 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs at least %2 drives besides the hot spares; this array has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of drives besides the hot spares; this array has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable, hot spares: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mirror pair of these drives is big enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 256 drives needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No redundancy: one failed drive loses video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5 on 8 TB+ drives: consider RAID 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5 over 8 drives: consider RAID 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8+ drives and no hot spare: consider one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray must be an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: &quot;enabled&quot; must be true or false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: &quot;raid&quot; must be one of NONE, RAID0, RAID1, RAID5, RAID6, RAID10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: &quot;driveTB&quot; must be a number from 0.5 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: &quot;drives&quot; must be a whole number from 1 to 256.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: &quot;hotSpares&quot; must be a whole number from 0 to 16.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveArrayPanel</name>
    <message>
        <source>DriveArrayPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spares :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of one drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All drives, hot spares included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot spares, which hold nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TB usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep free :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the storage kept free as headroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NM_Orvane::FileChangedDialog</name>
    <message>
        <source>Plan Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 was changed by someone else since you opened it.
Overwrite their changes, save yours as a new file, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NM_Orvane::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has unsaved changes.
Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 has unsaved changes.
Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvaneMainPage</name>
    <message>
        <source>OrvaneMainPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the Orvane software?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Details…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps per channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Rate</source>
        <translation type="unfinished">Variable Rate</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation type="unfinished">Fixed Rate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need (GB)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanDetailsDialog</name>
    <message>
        <source>Plan Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation type="unfinished">Customer:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished">Site:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation type="unfinished">Installer:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished">Notes:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>The file is not a plan: it is not valid JSON (%1 at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not an Orvane plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has no valid version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan was written by a newer Orvane (file version %1; this version reads up to %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame standard must be PAL or NTSC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has no list of groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan cannot be kept as it is. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups: a plan holds at most %1 groups; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a plan: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is too large to be a plan: a plan file holds at most %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan is too large to be kept: a plan file holds at most %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanHistory</name>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanJson</name>
    <message>
        <source>the entry is not a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channels must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deviceType must be IPC or DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bitrateType must be fixed or variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group has no resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group has no encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variable-rate group must name its scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fixed-rate group needs a frame rate above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bitrateKbps must be a rate above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timePage: diskSize must be a whole number from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timePage: unit must be TB or GB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sizePage: retention must be a whole number from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sizePage: unit must be DAY, WEEK or MONTH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sizePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shownPage must be time or size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details must be an object of texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details: %1 must be a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording must be continuous or motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activityPercent must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoursPerDay must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retentionDays must be a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audioKbps must be a number from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>headroomPercent must be a number from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driveArray: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Untitled plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame standard: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bitrate: %1 kbps = %2 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every channel records at its group&apos;s bitrate for the daily hours given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 drives of %3 TB, hot spares: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usable capacity: %1 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>Installer:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Shown page: %1</source>
        <translation>Shown page: %1</translation>
    </message>
    <message numerus="yes">
        <source>Disk size: %1 %2, recording %n hour(s) a day</source>
        <translation>
            <numerusform>Disk size: %1 %2, recording %n hour a day</numerusform>
            <numerusform>Disk size: %1 %2, recording %n hours a day</numerusform>
        </translation>
    </message>
    <message>
        <source>Video can be saved: more than %1</source>
        <translation>Video can be saved: more than %1</translation>
    </message>
    <message>
        <source>Video can be saved: %1, %2, %3</source>
        <translation>Video can be saved: %1, %2, %3</translation>
    </message>
    <message>
        <source>Exact value: %1 days (%2 hours)</source>
        <translation>Exact value: %1 days (%2 hours)</translation>
    </message>
    <message numerus="yes">
        <source>Retention: %1, recording %n hour(s) a day</source>
        <translation>
            <numerusform>Retention: %1, recording %n hour a day</numerusform>
            <numerusform>Retention: %1, recording %n hours a day</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk capacity needed: more than %1 TB</source>
        <translation>Disk capacity needed: more than %1 TB</translation>
    </message>
    <message>
        <source>Disk capacity needed: %1 %2</source>
        <translation>Disk capacity needed: %1 %2</translation>
    </message>
    <message>
        <source>Exact value: %1 GB</source>
        <translation>Exact value: %1 GB</translation>
    </message>
    <message>
        <source>Exact value: %1 GB (%2 TB)</source>
        <translation>Exact value: %1 GB (%2 TB)</translation>
    </message>
    <message>
        <source>Exact values are cut to two decimals, never rounded up.</source>
        <translation>Exact values are cut to two decimals, never rounded up.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>The report could not be written to %1.
%2</source>
        <translation>The report could not be written to %1.
%2</translation>
    </message>
    <message>
        <source>Headroom kept free: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups with their own retention reserve %1 GB of %2 GB usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left after the reserve: %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reserve exceeds the disk by %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the plan and start a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 cannot be opened.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be written to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished">Hint</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan %1 is no longer there and has been removed from the list.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps per channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>Fixed Rate</translation>
    </message>
    <message>
        <source>Variable Rate</source>
        <translation>Variable Rate</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of its hours a group on motion records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days the group&apos;s recordings are kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Picture not available&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>Picture not available</translation>
    </message>
</context>
<context>
    <name>SceneImport</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than 20 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 has %2 fields; a scene row has 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the rate &quot;%2&quot; is not a whole number of kbps from 1 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is larger than 20 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no previous scene table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 cannot be written to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene table cannot be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the scene table cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>Required disk capacity :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 GB (%2 TB)</source>
        <translation>%1 GB (%2 TB)</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tip text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>Import Template</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>Tip: a restart is needed</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>Export succeeded.</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Import succeeded. Restart the software to use the new scenes.</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Scene Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes Shipped with Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The scene table has %n scene(s) now.</source>
        <translation>
            <numerusform>The scene table has %n scene now.</numerusform>
            <numerusform>The scene table has %n scenes now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file brings %n scene(s) and replaces them all.</source>
        <translation>
            <numerusform>The file brings %n scene and replaces them all.</numerusform>
            <numerusform>The file brings %n scenes and replaces them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>The current table is kept and can be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The previous scene table has %n scene(s).</source>
        <translation>
            <numerusform>The previous scene table has %n scene.</numerusform>
            <numerusform>The previous scene table has %n scenes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The scene table Orvane ships with has %n scene(s).</source>
        <translation>
            <numerusform>The scene table Orvane ships with has %n scene.</numerusform>
            <numerusform>The scene table Orvane ships with has %n scenes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Failure.</source>
        <translation>Restore failed.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes Restored, Restart Software to Work.</source>
        <translation>Scenes restored. Restart the software to use them.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices. &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please add a device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation type="unfinished">Hint</translation>
    </message>
    <message>
        <source>Orvane is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The display is smaller than 1024 × 768. Start the program anyway?</translation>
    </message>
</context>
<context>
    <name>virad::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
